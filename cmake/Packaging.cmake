# Installation, desktop integration and the Debian package.
include(GNUInstallDirs)

# The desktop entry, the icon and the metainfo are all named by the application id,
# which is also what the GUI reports to the desktop as its desktop file name.
set(BRIXO_PACKAGING_DIR "${CMAKE_BINARY_DIR}/packaging")
configure_file("${PROJECT_SOURCE_DIR}/resources/desktop/brixo.desktop.in"
  "${BRIXO_PACKAGING_DIR}/${BRIXO_APP_ID}.desktop" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/resources/desktop/brixo.metainfo.xml.in"
  "${BRIXO_PACKAGING_DIR}/${BRIXO_APP_ID}.metainfo.xml" @ONLY)

# Debian wants manual pages compressed, and -n keeps the package reproducible.
set(_brixo_man_page "${PROJECT_SOURCE_DIR}/tools/brixo-calc.1")
set(_brixo_man_page_gz "${BRIXO_PACKAGING_DIR}/brixo-calc.1.gz")
add_custom_command(OUTPUT "${_brixo_man_page_gz}"
  COMMAND gzip -9 -n -c "${_brixo_man_page}" > "${_brixo_man_page_gz}"
  DEPENDS "${_brixo_man_page}"
  VERBATIM)
add_custom_target(brixo_man_page ALL DEPENDS "${_brixo_man_page_gz}")

foreach(program IN ITEMS brixo brixo-calc)
  if(TARGET ${program})
    # Qt's project setup gives installed programs an $ORIGIN search path for bundled
    # libraries; these load the system's Qt, and Debian forbids the search path.
    set_property(TARGET ${program} PROPERTY INSTALL_RPATH "")
    install(TARGETS ${program} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  endif()
endforeach()
install(FILES "${BRIXO_PACKAGING_DIR}/${BRIXO_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/resources/window-icon.png"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps"
  RENAME "${BRIXO_APP_ID}.png")
install(FILES "${BRIXO_PACKAGING_DIR}/${BRIXO_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
if(TARGET brixo-calc)
  install(FILES "${_brixo_man_page_gz}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endif()
# Debian's place for the licence; the package name is lower case, unlike the project's.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/brixo"
  RENAME copyright)

string(REGEX REPLACE "^www\\." "" _brixo_mail_domain "${PublisherSiteHost}")
set(BRIXO_PACKAGE_MAINTAINER "Ondavera <packages@${_brixo_mail_domain}>" CACHE STRING
  "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brixo)
set(CPACK_PACKAGE_VENDOR Ondavera)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${BRIXO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PublisherSiteAddress}")
# CPack puts the summary line in front of this.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Brixo estimates how many metres a cast carried from the turns of the crank,\n"
  "the reel's ratio and the spool's diameter. The brixo program is a small\n"
  "window in seven languages; brixo-calc does the same calculation on the\n"
  "command line and in scripts.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are drawn in the design font, which no library dependency pulls in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wine)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build/" "/out/" "\\\\.swp$" "CMakeUserPresets\\\\.json$")
include(CPack)
