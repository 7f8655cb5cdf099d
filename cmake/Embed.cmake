# tess_embed_files(target header_stem files...) makes a static library whose
# generated source defines one std::string_view per file, named after the
# file stem (data/bank/easy.txt -> embedded::easy), declared in <stem>.h.
function(tess_embed_files target stem)
  set(out_dir ${CMAKE_BINARY_DIR}/generated)
  set(cpp ${out_dir}/${stem}.cpp)
  set(hdr ${out_dir}/${stem}.h)
  add_custom_command(
    OUTPUT ${cpp} ${hdr}
    COMMAND ${CMAKE_COMMAND} -DOUT_CPP=${cpp} -DOUT_H=${hdr} "-DFILES=${ARGN}"
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedRun.cmake
    DEPENDS ${ARGN} ${CMAKE_SOURCE_DIR}/cmake/EmbedRun.cmake
    VERBATIM)
  add_library(${target} STATIC ${cpp})
  target_include_directories(${target} PUBLIC ${out_dir})
endfunction()
