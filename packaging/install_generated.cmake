# Runs at install time, when the prefix is known: the desktop entries name the launcher and
# the icon by absolute path, and the log "ST5UNST.LOG" lists everything installed so far,
# itself included, and the folders that are Zonderel's alone.
# Set before: ZR_PACKAGING_SOURCE, ZR_PACKAGING_STAGE, ZR_INSTALL_PROGRAM_DIR.

set(ZR_LAUNCHER "${CMAKE_INSTALL_PREFIX}/bin/zonderel")
set(ZR_ICON "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/scalable/apps/zonderel.svg")
foreach(entry zonderel zonderel-deinstallieren)
    configure_file("${ZR_PACKAGING_SOURCE}/${entry}.desktop.in"
                   "${ZR_PACKAGING_STAGE}/${entry}.desktop" @ONLY)
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
         FILES "${ZR_PACKAGING_STAGE}/${entry}.desktop")
endforeach()

set(zr_log_path "${CMAKE_INSTALL_PREFIX}/share/zonderel/ST5UNST.LOG")
set(zr_log_lines
    "${CMAKE_INSTALL_PREFIX}/${ZR_INSTALL_PROGRAM_DIR}/"
    "${CMAKE_INSTALL_PREFIX}/share/zonderel/")
foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    # The manifest names the staged files when installing into DESTDIR.
    if(DEFINED ENV{DESTDIR} AND NOT "$ENV{DESTDIR}" STREQUAL "")
        string(LENGTH "$ENV{DESTDIR}" zr_destdir_length)
        string(SUBSTRING "${installed}" 0 ${zr_destdir_length} zr_head)
        if(zr_head STREQUAL "$ENV{DESTDIR}")
            string(SUBSTRING "${installed}" ${zr_destdir_length} -1 installed)
        endif()
    endif()
    if(NOT installed STREQUAL zr_log_path)
        list(APPEND zr_log_lines "${installed}")
    endif()
endforeach()
list(APPEND zr_log_lines "${zr_log_path}")
list(REMOVE_DUPLICATES zr_log_lines)
list(JOIN zr_log_lines "\n" zr_log_text)
file(WRITE "${ZR_PACKAGING_STAGE}/ST5UNST.LOG" "${zr_log_text}\n")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/zonderel" TYPE FILE
     FILES "${ZR_PACKAGING_STAGE}/ST5UNST.LOG")
