# Installation and the Debian package. Include after every program's folder.
#
#   <prefix>/bin/zonderel                    the launcher script (per-user program directory)
#   <prefix>/lib/zonderel/                   the programs, side by side
#   <prefix>/share/zonderel/                 the help file and the installation log
#   <prefix>/share/applications/             "Zonderel" and "Zonderel deinstallieren"
#   <prefix>/share/icons/hicolor/scalable/apps/zonderel.svg

set(zr_packaging_source "${PROJECT_SOURCE_DIR}/packaging")
set(zr_packaging_stage "${CMAKE_BINARY_DIR}/packaging")

set(zr_programs zrmain zrtask volgraph uninstall uninstall-tool)
if(TARGET zrguide)
    list(APPEND zr_programs zrguide)
endif()
install(TARGETS ${zr_programs} RUNTIME DESTINATION "${ZR_INSTALL_PROGRAM_DIR}")
# Made by the build of the help file when there is one.
install(FILES "${ZR_PROGRAM_DIR}/Zonderel.hlp" DESTINATION share/zonderel OPTIONAL)

file(RELATIVE_PATH ZR_BIN_TO_PROGRAMS "/prefix/bin" "/prefix/${ZR_INSTALL_PROGRAM_DIR}")
file(RELATIVE_PATH ZR_BIN_TO_SHARED "/prefix/bin" "/prefix/share/zonderel")
configure_file("${zr_packaging_source}/zonderel.in" "${zr_packaging_stage}/zonderel" @ONLY)
install(PROGRAMS "${zr_packaging_stage}/zonderel" DESTINATION bin)
install(FILES "${zr_packaging_source}/zonderel.svg"
        DESTINATION share/icons/hicolor/scalable/apps)

# Last of all, so that the log sees every file.
install(CODE "
    set(ZR_PACKAGING_SOURCE \"${zr_packaging_source}\")
    set(ZR_PACKAGING_STAGE \"${zr_packaging_stage}\")
    set(ZR_INSTALL_PROGRAM_DIR \"${ZR_INSTALL_PROGRAM_DIR}\")
    include(\"${zr_packaging_source}/install_generated.cmake\")
")

set(ZR_PACKAGE_MAINTAINER "Quorvane <support@quorvane.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zonderel")
set(CPACK_PACKAGE_VENDOR "Quorvane")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dateimanager mit zwei Fenstern")
set(CPACK_PACKAGE_DESCRIPTION
    "Zonderel zeigt Laufwerke und Ordner in einem oder zwei Dateifenstern. Dateien werden \
kopiert, verschoben, gelöscht, umbenannt, in ZIP-Archive gepackt, gesucht, verglichen, \
gedruckt und per FTP gesendet; dazu kommen ein Texteditor, Laufwerkswerkzeuge, ein \
Speicherdiagramm und ein Hilfeprogramm.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_COMPRESSION_TYPE "gzip")
# The libraries come from dpkg-shlibdeps; these are what the programs start or load by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, fonts-dejavu-core, dosfstools, xdg-utils, libcurl4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "x-terminal-emulator")
include(CPack)
