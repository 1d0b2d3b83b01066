# cmake --install build/release [--prefix DIR] gives a game that runs from anywhere, with its launcher entry and icon.
install(TARGETS kestrane)
install(DIRECTORY ${PROJECT_BINARY_DIR}/Assets/ DESTINATION ${KESTRANE_INSTALLED_ASSETS} OPTIONAL)
install(DIRECTORY Assets/ DESTINATION ${KESTRANE_INSTALLED_ASSETS})
configure_file(cmake/InstallLauncher.cmake.in InstallLauncher.cmake @ONLY)
install(SCRIPT ${PROJECT_BINARY_DIR}/InstallLauncher.cmake)
install(FILES Assets/Icons/app_icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME kestrane.svg)
install(DIRECTORY ${KESTRANE_ICON_THEME}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
