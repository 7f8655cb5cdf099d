# Cuts one face file (see Fonts.cmake): cmake -DPYTHON= -DCHARSET= [-DEMULATOR=]
# -DFACE= -DSOURCE= -DINDEX= -DOUTPUT= -DRECIPE= -P FontSubset.cmake. RECIPE keeps
# what OUTPUT was cut from, out of the font folder that ships.
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${emulator} ${CHARSET} ${FACE}
                OUTPUT_VARIABLE codepoints RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR codepoints STREQUAL "")
  message(FATAL_ERROR "fonts: ${CHARSET} ${FACE} failed (${rc}): ${err}")
endif()

# What the file is made of; the same recipe leaves the file as it is.
set(options --font-number=${INDEX})
file(TIMESTAMP "${SOURCE}" stamp "%Y-%m-%dT%H:%M:%S" UTC)
file(SIZE "${SOURCE}" size)
set(recipe "# ${SOURCE} ${size} ${stamp} ${options}\n${codepoints}")
set(list "${RECIPE}")
if(EXISTS "${OUTPUT}" AND EXISTS "${list}")
  file(READ "${list}" old)
  if(old STREQUAL recipe)
    file(TOUCH "${OUTPUT}")
    return()
  endif()
endif()

get_filename_component(dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
get_filename_component(dir "${RECIPE}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(WRITE "${list}.new" "${recipe}")
execute_process(COMMAND ${PYTHON} -m fontTools.subset ${SOURCE} ${options} --unicodes-file=${list}.new
                        --output-file=${OUTPUT}.new
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE "${list}.new" "${OUTPUT}.new")
  message(FATAL_ERROR "fonts: fontTools could not cut ${FACE} from ${SOURCE}: ${err}")
endif()
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
file(RENAME "${list}.new" "${list}")
