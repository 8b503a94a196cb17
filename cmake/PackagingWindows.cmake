# The Windows packages, made in a Windows build tree (cmake --preset win32 or win64):
# `cpack -G NSIS` makes an installer that puts both programs under Program Files, adds a
# Start-menu entry with the program's icon and registers an uninstaller with the system's list of
# programs; `cpack -G ZIP` makes the portable zip of the same files. Include before Packaging.cmake,
# which sets what every package shares and includes CPack.

if(NOT WIN32)
    return()
endif()

if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(architecture win64)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    # A 64-bit installer for the 64-bit programs: it runs where 32-bit programs cannot, and it
    # writes the uninstaller's entry into the 64-bit registry, where the list of programs looks.
    set(CPACK_NSIS_DEFINES "Target amd64-unicode")
else()
    set(architecture win32)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
endif()
set(CPACK_PACKAGE_FILE_NAME ostrevan-${PROJECT_VERSION}-${architecture})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Ostrevan)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Ostrevan)

set(CPACK_NSIS_PACKAGE_NAME Ostrevan)
set(CPACK_NSIS_DISPLAY_NAME Ostrevan)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/ui/icons/ostrevan.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/ui/icons/ostrevan.ico)
# The icon the list of programs shows beside the uninstaller's entry.
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\ostrevan.exe")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
# The Start-menu entry: the window, under its own name.
set(CPACK_PACKAGE_EXECUTABLES ostrevan Ostrevan)

# The portable zip unpacks into one folder named like the package.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# Settings that need what Packaging.cmake sets later; cpack reads this file when it runs.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackagingWindowsAtPackTime.cmake)
