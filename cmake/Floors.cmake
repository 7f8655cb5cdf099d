# The floors of src/: one library per folder, tess_<folder>, compiled with its
# own include root and those of the floors it uses, and no other. Every root
# is a generated folder, ${CMAKE_BINARY_DIR}/floors/<folder>, holding one link,
# <folder> -> src/<folder>, so that "board/SudokuGrid.h" resolves only for the
# floors that link tess_board (the roots of lower floors come along through
# their PUBLIC links). An include that climbs a floor does not compile.
#
# tess_floor(<folder> [USES <folder>...] [LINK <target>...] [EXCLUDE <regex>...]
#            [OBJECT])
#   USES     the floors below that this one includes (a floor without sources,
#            not yet written, is skipped)
#   LINK     other targets (system libraries, embedded data)
#   EXCLUDE  sources left out (matched against the full path)
#   OBJECT   an object library: its files are linked in whole, for those that
#            register themselves at static initialisation
# A folder without sources makes no library: it appears once it has some.

set(TESS_FLOORS_DIR ${CMAKE_BINARY_DIR}/floors)

function(tess_floor name)
  cmake_parse_arguments(F "OBJECT" "" "USES;LINK;EXCLUDE" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/src/${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/*.h)
  foreach(re IN LISTS F_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${re}")
    list(FILTER headers EXCLUDE REGEX "${re}")
  endforeach()
  if(NOT sources AND NOT headers)
    return()
  endif()

  set(root ${TESS_FLOORS_DIR}/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${dir} ${root}/${name} SYMBOLIC)

  set(uses "")
  foreach(u IN LISTS F_USES)
    if(TARGET tess_${u})
      list(APPEND uses tess_${u})
    endif()
  endforeach()

  if(NOT sources)
    add_library(tess_${name} INTERFACE)
    target_include_directories(tess_${name} INTERFACE ${root})
    target_link_libraries(tess_${name} INTERFACE ${uses} ${F_LINK})
    return()
  endif()
  if(F_OBJECT)
    add_library(tess_${name} OBJECT ${sources})
  else()
    add_library(tess_${name} STATIC ${sources})
  endif()
  target_include_directories(tess_${name} PUBLIC ${root})
  target_link_libraries(tess_${name} PUBLIC ${uses} ${F_LINK})
endfunction()
