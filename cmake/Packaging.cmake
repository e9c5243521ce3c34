# Installation where a Debian user expects the programs, and a .deb made by CPack
# (cpack -G DEB in the build directory) whose dependencies dpkg-shlibdeps reads from the
# libraries the programs link.
include(GNUInstallDirs)

install(TARGETS kavdex kavdex-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET kavdex-sim)
  install(TARGETS kavdex-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kavdex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kavdex.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME kavdex)
set(CPACK_PACKAGE_VENDOR "Kavdex")
set(CPACK_PACKAGE_CONTACT "Kavdex <serwis@kavdex.pl>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Service and programming tool for GSM alarm transmitters and remote-control modules")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kavdex)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Polish texts are read at run time, not linked.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
