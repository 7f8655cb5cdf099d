# What `cmake --install` puts in place for a desktop (GNUInstallDirs):
#   bin/tessaroo, bin/tessaroo-puzzle
#   share/tessaroo/fonts/            the face files and their licences
#   share/applications/ID.desktop    share/metainfo/ID.metainfo.xml
#   share/icons/hicolor/NxN/apps/ID.png, .../scalable/apps/ID.svg (tessaroo-icon)
#   share/man/man6/tessaroo.6, tessaroo-puzzle.6
set(TESS_FONT_DIR ${CMAKE_INSTALL_FULL_DATADIR}/tessaroo/fonts)
set(TESS_ICON_SIZES 16 24 32 48 64 128 256 512)

set(desktop_dir ${CMAKE_BINARY_DIR}/desktop)
configure_file(data/desktop/tessaroo.desktop.in ${desktop_dir}/${TESS_APP_ID}.desktop @ONLY)
configure_file(data/desktop/tessaroo.metainfo.xml.in ${desktop_dir}/${TESS_APP_ID}.metainfo.xml @ONLY)
configure_file(data/man/tessaroo.6.in ${desktop_dir}/tessaroo.6 @ONLY)
configure_file(data/man/tessaroo-puzzle.6.in ${desktop_dir}/tessaroo-puzzle.6 @ONLY)

set(icons ${desktop_dir}/icons/hicolor/scalable/apps/${TESS_APP_ID}.svg)
add_custom_command(OUTPUT ${icons}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_dir}/icons/hicolor/scalable/apps
  COMMAND tessaroo-icon svg ${icons}
  DEPENDS tessaroo-icon VERBATIM)
foreach(size ${TESS_ICON_SIZES})
  set(dir ${desktop_dir}/icons/hicolor/${size}x${size}/apps)
  add_custom_command(OUTPUT ${dir}/${TESS_APP_ID}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND tessaroo-icon png ${size} ${dir}/${TESS_APP_ID}.png
    DEPENDS tessaroo-icon VERBATIM)
  list(APPEND icons ${dir}/${TESS_APP_ID}.png)
endforeach()
add_custom_target(tess_icons ALL DEPENDS ${icons})

install(TARGETS tessaroo tessaroo-puzzle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${tess_fonts_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tessaroo/fonts)
install(FILES ${desktop_dir}/${TESS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${TESS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${desktop_dir}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${desktop_dir}/tessaroo.6 ${desktop_dir}/tessaroo-puzzle.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
