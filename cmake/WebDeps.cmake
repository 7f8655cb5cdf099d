# The browser build's libraries, compiled from the release tarballs in
# third_party/ with the same Emscripten as the game, once per build folder
# (ExternalProject's stamps): each tarball is checked against SHA256SUMS
# before it is unpacked, and installed into <build>/deps. They build while the
# game's SDL-free code compiles. Defines the interface target tess_web_sdl
# (SDL2, SDL2_ttf with FreeType, SDL2_mixer) and tess_web_deps to wait for.
include(ExternalProject)

set(_third ${CMAKE_SOURCE_DIR}/third_party)
set(_prefix ${CMAKE_BINARY_DIR}/deps/prefix)
file(STRINGS ${_third}/SHA256SUMS _sums)

function(_tess_web_dep name tarball)
  cmake_parse_arguments(D "" "FLAGS" "DEPENDS;OPTIONS" ${ARGN})
  if(NOT D_FLAGS)
    set(D_FLAGS "-O3")
  endif()
  set(sha "")
  foreach(line IN LISTS _sums)
    if(line MATCHES "^([0-9a-f]+)  ${tarball}$")
      set(sha ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(NOT sha)
    message(FATAL_ERROR "third_party/SHA256SUMS lists no checksum for ${tarball}")
  endif()
  ExternalProject_Add(web_${name}
    URL ${_third}/${tarball}
    URL_HASH SHA256=${sha}
    PREFIX ${CMAKE_BINARY_DIR}/deps/${name}
    INSTALL_DIR ${_prefix}
    DEPENDS ${D_DEPENDS}
    CMAKE_ARGS
      -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
      -DCMAKE_BUILD_TYPE=Release
      "-DCMAKE_C_FLAGS_RELEASE=${D_FLAGS} -DNDEBUG"
      -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
      -DCMAKE_PREFIX_PATH=<INSTALL_DIR>
      -DCMAKE_FIND_ROOT_PATH=<INSTALL_DIR>
      -DBUILD_SHARED_LIBS=OFF
      ${D_OPTIONS}
    LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON)
endfunction()

# Only what the game uses: no joystick, haptics, sensors or HID in a phone's
# browser tab, and the mixer plays our own PCM (no decoders).
_tess_web_dep(sdl2 SDL2-2.26.5.tar.xz FLAGS -O2 OPTIONS
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF
  -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF
  # SDL_iconv would bring the C library's iconv with its CJK code tables (about
  # 250 KB); SDL's own converter handles the UTF-8 and UTF-16 it is asked for.
  -DSDL_SYSTEM_ICONV=OFF)
# Built for size, apart from SDL, whose blits and fills are the software
# renderer's frame (FreeType's glyphs and the mixer's are few and kept).
# FreeType registers only the modules of cmake/freetype-modules.h.
_tess_web_dep(freetype freetype-2.13.2.tar.xz
  FLAGS "-Oz -I${CMAKE_SOURCE_DIR}/cmake -include ${CMAKE_SOURCE_DIR}/cmake/freetype-config.h" OPTIONS
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON)
_tess_web_dep(sdl2_ttf SDL2_ttf-2.20.2.tar.xz FLAGS -Oz DEPENDS web_sdl2 web_freetype OPTIONS
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF)
_tess_web_dep(sdl2_mixer SDL2_mixer-2.6.3.tar.xz FLAGS -Oz DEPENDS web_sdl2 OPTIONS
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF)

add_custom_target(tess_web_deps DEPENDS web_sdl2 web_freetype web_sdl2_ttf web_sdl2_mixer)
file(MAKE_DIRECTORY ${_prefix}/include/SDL2)  # imported paths must exist before the first build
add_library(tess_web_sdl INTERFACE)
add_dependencies(tess_web_sdl tess_web_deps)
target_include_directories(tess_web_sdl SYSTEM INTERFACE ${_prefix}/include/SDL2 ${_prefix}/include)
target_link_libraries(tess_web_sdl INTERFACE
  ${_prefix}/lib/libSDL2_ttf.a ${_prefix}/lib/libSDL2_mixer.a ${_prefix}/lib/libfreetype.a ${_prefix}/lib/libSDL2.a)
