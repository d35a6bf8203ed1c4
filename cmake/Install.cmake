# cmake --install build --prefix P: the game, its content, desktop entry, icons,
# AppStream metadata and man page. The program finds the content from its own
# location (HOLDLINE_INSTALLED_DATA, relative to the program's folder).
include(GNUInstallDirs)

set(HOLDLINE_APP_ID "org.holdline.holdline" CACHE STRING "AppStream component id")
set(HOLDLINE_HOMEPAGE "https://holdline.example.org/" CACHE STRING "the game's web page")
set(HOLDLINE_SCREENSHOTS_URL "https://holdline.example.org/screens" CACHE STRING
  "where docs/screens/ is published (menu.png, battle.png, armory.png)")
set(HOLDLINE_ICON_SIZES 48 64 128 256 512)

set(holdline_data_dir ${CMAKE_INSTALL_DATADIR}/holdline)
file(RELATIVE_PATH holdline_bin_to_data /${CMAKE_INSTALL_BINDIR} /${holdline_data_dir})
target_compile_definitions(hl_engine PRIVATE HOLDLINE_INSTALLED_DATA="${holdline_bin_to_data}")

set(desktop_out ${CMAKE_BINARY_DIR}/desktop)
set(icon_files)
foreach(size ${HOLDLINE_ICON_SIZES})
  list(APPEND icon_files ${desktop_out}/icons/${size}x${size}/apps/holdline.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND holdline-desktop icons ${desktop_out}/icons ${HOLDLINE_ICON_SIZES}
  DEPENDS holdline-desktop
  COMMENT "Painting the icons")
add_custom_command(OUTPUT ${desktop_out}/holdline.6
  COMMAND holdline-desktop manpage ${desktop_out}/holdline.6
  DEPENDS holdline-desktop
  COMMENT "Writing the man page")
configure_file(${CMAKE_SOURCE_DIR}/data/holdline.metainfo.xml.in ${desktop_out}/holdline.metainfo.xml @ONLY)
add_custom_target(holdline-desktop-files ALL DEPENDS ${icon_files} ${desktop_out}/holdline.6)

install(TARGETS holdline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${holdline_data_dir} PATTERN README.md EXCLUDE)
install(DIRECTORY ${HOLDLINE_LOCALE_DIR}/ DESTINATION ${holdline_data_dir}/locale)
install(FILES ${CMAKE_SOURCE_DIR}/data/holdline.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_out}/holdline.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${desktop_out}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${desktop_out}/holdline.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
