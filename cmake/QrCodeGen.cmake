# qrcodegen (Project Nayuki), the QR encoder of the share screen, for the
# desktop and the browser alike: its C++ source from the release tarball in
# third_party/, checked against SHA256SUMS and unpacked once per build folder.
# Defines the static library tess_qrcodegen (include <qrcodegen.hpp>).
set(_qr_tarball qrcodegen-1.8.0.tar.xz)
set(_qr_dir ${CMAKE_BINARY_DIR}/deps/qrcodegen-1.8.0)
file(STRINGS ${CMAKE_SOURCE_DIR}/third_party/SHA256SUMS _qr_sums REGEX "  ${_qr_tarball}$")
string(REGEX REPLACE "  .*" "" _qr_sha "${_qr_sums}")
if(NOT _qr_sha)
  message(FATAL_ERROR "third_party/SHA256SUMS lists no checksum for ${_qr_tarball}")
endif()
if(NOT EXISTS ${_qr_dir}/cpp/qrcodegen.cpp)
  file(SHA256 ${CMAKE_SOURCE_DIR}/third_party/${_qr_tarball} _qr_actual)
  if(NOT _qr_actual STREQUAL _qr_sha)
    message(FATAL_ERROR "third_party/${_qr_tarball} does not match its checksum")
  endif()
  file(ARCHIVE_EXTRACT INPUT ${CMAKE_SOURCE_DIR}/third_party/${_qr_tarball} DESTINATION ${CMAKE_BINARY_DIR}/deps)
endif()
add_library(tess_qrcodegen STATIC ${_qr_dir}/cpp/qrcodegen.cpp)
target_include_directories(tess_qrcodegen SYSTEM PUBLIC ${_qr_dir}/cpp)
# Not our code: its own warnings are not ours to fix.
target_compile_options(tess_qrcodegen PRIVATE -w)
