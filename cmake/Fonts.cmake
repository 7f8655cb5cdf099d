# The game's face files: subsets of Noto Sans CJK and Material Icons from the
# Debian font packages, cut by fontTools at build time to the characters that
# `tessaroo-charset` lists (the text table in every language, the icons, digits
# and punctuation). Every build, desktop and browser, ships these same files.
#
#   tess_fonts(NAME OUTPUT_DIR DIR CHARSET TARGET_OR_PATH [EMULATOR CMD...])
#
# adds the target NAME, which writes DIR/<file> for every face below and the
# fonts' licences (DIR/LICENSE-*.txt, the Debian packages' copyright files),
# and sets NAME_FILES in the caller's scope to the full paths of all of them. CHARSET is the
# tessaroo-charset target (or a program path); EMULATOR runs it where it is
# not a host program (e.g. node for an Emscripten build). A face is cut again
# only when its character list, its source file or this recipe changed.

find_program(TESS_PYTHON3 NAMES python3 HINTS /usr/bin DOC "a python3 that has fontTools (python3-fonttools)")
if(TESS_PYTHON3)
  execute_process(COMMAND ${TESS_PYTHON3} -c "import fontTools.subset"
                  RESULT_VARIABLE _tess_fonttools OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT TESS_PYTHON3 OR NOT _tess_fonttools EQUAL 0)
  message(FATAL_ERROR "fonts: ${TESS_PYTHON3} cannot import fontTools; install python3-fonttools "
                      "(scripts/install-deps.sh) or set -DTESS_PYTHON3=/path/to/python3")
endif()

set(_tess_font_dirs /usr/share/fonts/opentype/noto /usr/share/fonts/truetype/material-design-icons-iconfont)
find_file(TESS_NOTO_CJK_REGULAR NotoSansCJK-Regular.ttc PATHS ${_tess_font_dirs} NO_CMAKE_FIND_ROOT_PATH)
find_file(TESS_NOTO_CJK_BOLD NotoSansCJK-Bold.ttc PATHS ${_tess_font_dirs} NO_CMAKE_FIND_ROOT_PATH)
find_file(TESS_MATERIAL_ICONS MaterialIcons-Regular.ttf PATHS ${_tess_font_dirs} NO_CMAKE_FIND_ROOT_PATH)
find_file(TESS_NOTO_CJK_LICENCE copyright PATHS /usr/share/doc/fonts-noto-cjk NO_DEFAULT_PATH)
find_file(TESS_MATERIAL_ICONS_LICENCE copyright PATHS /usr/share/doc/fonts-material-design-icons-iconfont
          NO_DEFAULT_PATH)
foreach(var TESS_NOTO_CJK_REGULAR TESS_NOTO_CJK_BOLD TESS_MATERIAL_ICONS)
  if(NOT ${var})
    message(FATAL_ERROR "fonts: ${var} not found; install fonts-noto-cjk and "
                        "fonts-material-design-icons-iconfont (scripts/install-deps.sh)")
  endif()
endforeach()

# file | source | face in the collection (Noto Sans CJK: 0 JP, 1 KR, 2 SC, 3 TC).
# The names must match src/platform/Font.cpp; the Latin faces take the JP
# face's Latin, which is the same in all four.
set(TESS_FONT_FACES
  "tessaroo-sc.otf|${TESS_NOTO_CJK_REGULAR}|2"
  "tessaroo-tc.otf|${TESS_NOTO_CJK_REGULAR}|3"
  "tessaroo-jp.otf|${TESS_NOTO_CJK_REGULAR}|0"
  "tessaroo-kr.otf|${TESS_NOTO_CJK_REGULAR}|1"
  "tessaroo-latin.otf|${TESS_NOTO_CJK_REGULAR}|0"
  "tessaroo-bold.otf|${TESS_NOTO_CJK_BOLD}|0"
  "tessaroo-icons.ttf|${TESS_MATERIAL_ICONS}|0")

function(tess_fonts name)
  cmake_parse_arguments(ARG "" "OUTPUT_DIR;CHARSET" "EMULATOR" ${ARGN})
  if(TARGET ${ARG_CHARSET})
    set(charset $<TARGET_FILE:${ARG_CHARSET}>)
  else()
    set(charset ${ARG_CHARSET})
  endif()
  string(REPLACE ";" " " emulator "${ARG_EMULATOR}")
  set(outputs)
  foreach(entry ${TESS_FONT_FACES})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 file)
    list(GET entry 1 source)
    list(GET entry 2 index)
    add_custom_command(
      OUTPUT ${ARG_OUTPUT_DIR}/${file}
      COMMAND ${CMAKE_COMMAND} -DPYTHON=${TESS_PYTHON3} -DCHARSET=${charset} "-DEMULATOR=${emulator}"
              -DFACE=${file} -DSOURCE=${source} -DINDEX=${index} -DOUTPUT=${ARG_OUTPUT_DIR}/${file}
              -DRECIPE=${CMAKE_BINARY_DIR}/font-subsets/${name}/${file}.codepoints
              -P ${CMAKE_SOURCE_DIR}/cmake/FontSubset.cmake
      DEPENDS ${ARG_CHARSET} ${source} ${CMAKE_SOURCE_DIR}/cmake/FontSubset.cmake
      COMMENT "Cutting the font subset ${file}"
      VERBATIM)
    list(APPEND outputs ${ARG_OUTPUT_DIR}/${file})
  endforeach()
  # The fonts' licences travel with them.
  foreach(licence "noto-cjk|${TESS_NOTO_CJK_LICENCE}" "material-icons|${TESS_MATERIAL_ICONS_LICENCE}")
    string(REPLACE "|" ";" licence "${licence}")
    list(GET licence 0 stem)
    list(GET licence 1 source)
    if(NOT EXISTS "${source}")
      message(WARNING "fonts: the licence of ${stem} (its Debian copyright file) is missing; not shipped")
      continue()
    endif()
    add_custom_command(OUTPUT ${ARG_OUTPUT_DIR}/LICENSE-${stem}.txt
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ARG_OUTPUT_DIR}/LICENSE-${stem}.txt
      DEPENDS ${source} VERBATIM)
    list(APPEND outputs ${ARG_OUTPUT_DIR}/LICENSE-${stem}.txt)
  endforeach()
  add_custom_target(${name} ALL DEPENDS ${outputs})
  set(${name}_FILES ${outputs} PARENT_SCOPE)
endfunction()
