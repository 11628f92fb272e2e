# Installation, desktop integration and the Debian package.
include(GNUInstallDirs)

# The desktop entry, the icon and the metainfo are all named by the application id,
# which is also what the GUI reports to the desktop as its desktop file name.
set(BRIXO_PACKAGING_DIR "${CMAKE_BINARY_DIR}/packaging")
configure_file("${PROJECT_SOURCE_DIR}/resources/desktop/brixo.desktop.in"
  "${BRIXO_PACKAGING_DIR}/${BRIXO_APP_ID}.desktop" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/resources/desktop/brixo.metainfo.xml.in"
  "${BRIXO_PACKAGING_DIR}/${BRIXO_APP_ID}.metainfo.xml" @ONLY)

string(REGEX REPLACE "^www\\." "" _brixo_mail_domain "${PublisherSiteHost}")
set(BRIXO_PACKAGE_MAINTAINER "Ondavera <packages@${_brixo_mail_domain}>" CACHE STRING
  "Maintainer field of the Debian package")

# The package's own revision of the project version, as Debian numbers packaged
# software: it goes with a changelog.Debian of the packaging.
set(BRIXO_DEBIAN_REVISION 1)

# Debian's machine-readable copyright file, its holder and licence text taken
# from LICENSE.
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" _brixo_license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _brixo_copyright "${_brixo_license}")
set(BRIXO_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX MATCH "Permission is hereby granted.*" BRIXO_LICENSE_TEXT "${_brixo_license}")
string(STRIP "${BRIXO_LICENSE_TEXT}" BRIXO_LICENSE_TEXT)
string(REPLACE "\n\n" "\n.\n" BRIXO_LICENSE_TEXT "${BRIXO_LICENSE_TEXT}")
string(REPLACE "\n" "\n " BRIXO_LICENSE_TEXT " ${BRIXO_LICENSE_TEXT}")
configure_file("${PROJECT_SOURCE_DIR}/resources/debian/copyright.in"
  "${BRIXO_PACKAGING_DIR}/copyright" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/resources/debian/changelog.in"
  "${BRIXO_PACKAGING_DIR}/changelog.Debian" @ONLY)

# The package's dates: see PackageDate.cmake.in. Its fallback, for a tree
# without git history, is the newest changelog entry's date.
file(STRINGS "${BRIXO_PACKAGING_DIR}/changelog.Debian" _brixo_signature REGEX "^ -- " LIMIT_COUNT 1)
if(NOT _brixo_signature MATCHES "^ -- .*>  (.+)$")
  message(FATAL_ERROR "changelog.in: the first entry has no \" -- maintainer  date\" line")
endif()
set(_brixo_changelog_date "${CMAKE_MATCH_1}")
execute_process(COMMAND date -u -d "${_brixo_changelog_date}" +%s
  OUTPUT_VARIABLE BRIXO_CHANGELOG_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/PackageDate.cmake.in" "${BRIXO_PACKAGING_DIR}/PackageDate.cmake" @ONLY)

# Debian wants manual pages and changelogs compressed, and -n keeps the package
# reproducible.
set(_brixo_compressed "")
foreach(source IN ITEMS "${PROJECT_SOURCE_DIR}/app/brixo.1" "${PROJECT_SOURCE_DIR}/tools/brixo-calc.1"
                        "${BRIXO_PACKAGING_DIR}/changelog.Debian")
  get_filename_component(name "${source}" NAME)
  add_custom_command(OUTPUT "${BRIXO_PACKAGING_DIR}/${name}.gz"
    COMMAND gzip -9 -n -c "${source}" > "${BRIXO_PACKAGING_DIR}/${name}.gz"
    DEPENDS "${source}"
    VERBATIM)
  list(APPEND _brixo_compressed "${BRIXO_PACKAGING_DIR}/${name}.gz")
endforeach()
add_custom_target(brixo_compressed_docs ALL DEPENDS ${_brixo_compressed})

foreach(program IN ITEMS brixo brixo-calc)
  if(TARGET ${program})
    # Qt's project setup gives installed programs an $ORIGIN search path for bundled
    # libraries; these load the system's Qt, and Debian forbids the search path.
    set_property(TARGET ${program} PROPERTY INSTALL_RPATH "")
    install(TARGETS ${program} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    # A stripping install (and so the package) also drops the compiler's
    # identification, as Debian's own stripping does.
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
          COMMAND_ERROR_IS_FATAL ANY)
      endif()")
    install(FILES "${BRIXO_PACKAGING_DIR}/${program}.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  endif()
endforeach()
install(FILES "${BRIXO_PACKAGING_DIR}/${BRIXO_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
# Software centres want 64 pixels at least; the window itself uses the 48-pixel one.
foreach(icon IN ITEMS 48:window-icon.png 64:window-icon-64.png 128:window-icon-128.png)
  string(REPLACE ":" ";" icon "${icon}")
  list(GET icon 0 size)
  list(GET icon 1 file)
  install(FILES "${PROJECT_SOURCE_DIR}/resources/${file}"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
    RENAME "${BRIXO_APP_ID}.png")
endforeach()
install(FILES "${BRIXO_PACKAGING_DIR}/${BRIXO_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# Debian's place for these; the package name is lower case, unlike the project's.
install(FILES "${BRIXO_PACKAGING_DIR}/copyright" "${BRIXO_PACKAGING_DIR}/changelog.Debian.gz"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/brixo")
install(FILES "${PROJECT_SOURCE_DIR}/resources/debian/lintian-overrides"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
  RENAME brixo)

set(CPACK_GENERATOR DEB)
set(CPACK_PROJECT_CONFIG_FILE "${BRIXO_PACKAGING_DIR}/PackageDate.cmake")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/PackagePermissions.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/PackageArchiveModes.cmake")
set(CPACK_PACKAGE_NAME brixo)
set(CPACK_PACKAGE_VENDOR Ondavera)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_RELEASE "${BRIXO_DEBIAN_REVISION}")
set(CPACK_PACKAGE_CONTACT "${BRIXO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Where Debian files its calculators, desktop ones (galculator, gnome-calculator,
# kcalc, mate-calc, qalculate-gtk, speedcrunch) and command-line ones (bc, qalc)
# alike.
set(CPACK_DEBIAN_PACKAGE_SECTION math)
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
# The windows are drawn in the design font, the logo at other scales than 1 in
# DejaVu Sans, and shown through Qt's X11 platform
# plugin: no library dependency pulls in any of them (Qt only recommends its plugins).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wine, qt6-qpa-plugins")
# xdg-open opens the publisher's site in the desktop's browser; without it the
# program says so and goes on.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build/" "/out/" "\\\\.swp$" "CMakeUserPresets\\\\.json$")
include(CPack)
