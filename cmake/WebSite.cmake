# The browser build's program and site: build-web/site/ holds index.html, the
# game's .js, .wasm and .data (the fonts all languages use), the CJK faces in
# fonts/, the web app manifest with its icons,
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

# The face files, copied so that the .data file is rebuilt when one changes:
# the faces every language draws with (Latin, bold, icons) and the licences go
# into the .data file the page loads at start; each CJK language's own face is
# a file of the site, fetched when that language is first shown (and then kept
# by the service worker for offline starts).
set(_fetched_faces tessaroo-sc.otf tessaroo-tc.otf tessaroo-jp.otf tessaroo-kr.otf)
file(GLOB _desktop_fonts CONFIGURE_DEPENDS ${TESS_DESKTOP_BUILD}/fonts/*)
if(NOT _desktop_fonts)
  message(FATAL_ERROR "${TESS_DESKTOP_BUILD}/fonts holds no face files: build the desktop first (make build)")
endif()
set(_font_copies "")
set(_fetched_copies "")
# The .data file packs the folder: no fetched face may linger there from an older build.
foreach(n IN LISTS _fetched_faces)
  file(REMOVE ${_fonts}/${n})
endforeach()
foreach(f IN LISTS _desktop_fonts)
  get_filename_component(n ${f} NAME)
  if(n IN_LIST _fetched_faces)
    set(to ${_assets}/fetched-fonts/${n})
    list(APPEND _fetched_copies ${to})
  else()
    set(to ${_fonts}/${n})
    list(APPEND _font_copies ${to})
  endif()
  add_custom_command(OUTPUT ${to} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${to} DEPENDS ${f} VERBATIM)
endforeach()
add_custom_target(tess_web_fonts DEPENDS ${_font_copies} ${_fetched_copies})
add_dependencies(tessaroo tess_web_fonts)

set_target_properties(tessaroo PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# SDL's audio needs these two helpers, which only Emscripten's own SDL port
# would add. From a file: their '$' would not survive the generator's quoting.
file(WRITE ${CMAKE_BINARY_DIR}/library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(tessaroo PRIVATE
  -Oz
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  # The page makes the WebGL context, so that it keeps its drawing buffer (web/index.html).
  -sGL_PREINITIALIZED_CONTEXT=1
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-funcs.json
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_malloc\",\"_free\",\"_tess_command\",\"_tess_back\",\"_tess_key\",\"_tess_a11y_focus\",\"_tess_reduced_motion\",\"_tess_a11y_press\",\"_tess_open\",\"_tess_max_incoming\",\"_tess_font_arrived\",\"_tess_redraw\"]"
  "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"HEAP8\",\"UTF8ToString\"]"
  # The fonts every language uses as /fonts/ in the browser's file system,
  # fetched as one file; the CJK faces join them there when fetched.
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
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_site}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${_fetched_copies} ${_site}/fonts
  COMMAND ${TESS_DESKTOP_BUILD}/tessaroo-icon site ${_site}
  COMMAND ${TESS_NODE} ${CMAKE_SOURCE_DIR}/cmake/WebSite.mjs ${_site} ${_web}/sw.js
  DEPENDS tessaroo ${_fetched_copies} ${_web}/index.html ${_web}/sw.js ${CMAKE_SOURCE_DIR}/cmake/WebSite.mjs
          ${TESS_DESKTOP_BUILD}/tessaroo-icon
  COMMENT "web: the site in ${_site}"
  VERBATIM)
add_custom_target(site ALL DEPENDS ${_site}/sw.js)
