# The browser build's program and site: build-web/site/ holds index.html, the
# game's .js, .wasm and .data (the fonts), the web app manifest with its icons,
# and the service worker that caches all of it at the first visit; each file
# also as .gz and .br.
#
# The fonts and icons are the desktop build's own files (TESS_DESKTOP_BUILD,
# `make web` builds it first): its face subsets and the icon tool's pictures,
# so both builds ship the same files.
set(TESS_DESKTOP_BUILD "" CACHE PATH "The desktop build folder whose fonts and icon tool the site uses")
if(NOT TESS_DESKTOP_BUILD OR NOT EXISTS ${TESS_DESKTOP_BUILD}/tessaroo-icon)
  message(FATAL_ERROR "the browser build needs a desktop build with tessaroo-icon: "
                      "-DTESS_DESKTOP_BUILD=<folder> (make web does this)")
endif()

set(_site ${CMAKE_BINARY_DIR}/site)
set(_assets ${CMAKE_BINARY_DIR}/assets)
set(_fonts ${_assets}/fonts)

# The face files, copied so that the .data file is rebuilt when one changes.
file(GLOB _desktop_fonts CONFIGURE_DEPENDS ${TESS_DESKTOP_BUILD}/fonts/*)
if(NOT _desktop_fonts)
  message(FATAL_ERROR "${TESS_DESKTOP_BUILD}/fonts holds no face files: build the desktop first (make build)")
endif()
set(_font_copies "")
foreach(f IN LISTS _desktop_fonts)
  get_filename_component(n ${f} NAME)
  add_custom_command(OUTPUT ${_fonts}/${n} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${_fonts}/${n}
                     DEPENDS ${f} VERBATIM)
  list(APPEND _font_copies ${_fonts}/${n})
endforeach()
add_custom_target(tess_web_fonts DEPENDS ${_font_copies})
add_dependencies(tessaroo tess_web_fonts)

set_target_properties(tessaroo PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# SDL's audio needs these two helpers, which only Emscripten's own SDL port
# would add. From a file: their '$' would not survive the generator's quoting.
file(WRITE ${CMAKE_BINARY_DIR}/library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(tessaroo PRIVATE
  -O2
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  # The page makes the WebGL context, so that it keeps its drawing buffer (web/index.html).
  -sGL_PREINITIALIZED_CONTEXT=1
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-funcs.json
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_malloc\",\"_free\",\"_tess_command\",\"_tess_back\",\"_tess_key\",\"_tess_a11y_focus\",\"_tess_reduced_motion\",\"_tess_a11y_press\",\"_tess_open\",\"_tess_max_incoming\"]"
  "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"HEAP8\",\"UTF8ToString\"]"
  # The game's fonts as /fonts/ in the browser's file system, fetched as one file.
  --preload-file ${_fonts}@/fonts)
set_property(TARGET tessaroo APPEND PROPERTY LINK_DEPENDS ${_font_copies})

# The site: the program, the page, the manifest and icons; then (WebSite.mjs)
# content digests in the names of the program's files and the icons, the
# service worker naming every file and a version made of their contents, and
# gzip and brotli copies of each file.
find_program(TESS_NODE node REQUIRED)
set(_web ${CMAKE_SOURCE_DIR}/web)
add_custom_command(
  OUTPUT ${_site}/sw.js
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${_site}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_site}
  COMMAND ${CMAKE_COMMAND} -E copy
          ${CMAKE_BINARY_DIR}/tessaroo.js ${CMAKE_BINARY_DIR}/tessaroo.wasm ${CMAKE_BINARY_DIR}/tessaroo.data
          ${_web}/index.html ${_site}
  COMMAND ${TESS_DESKTOP_BUILD}/tessaroo-icon site ${_site}
  COMMAND ${TESS_NODE} ${CMAKE_SOURCE_DIR}/cmake/WebSite.mjs ${_site} ${_web}/sw.js
  DEPENDS tessaroo ${_web}/index.html ${_web}/sw.js ${CMAKE_SOURCE_DIR}/cmake/WebSite.mjs
          ${TESS_DESKTOP_BUILD}/tessaroo-icon
  COMMENT "web: the site in ${_site}"
  VERBATIM)
add_custom_target(site ALL DEPENDS ${_site}/sw.js)
