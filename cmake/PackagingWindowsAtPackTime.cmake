# Read by cpack for each package it makes of a Windows build (see PackagingWindows.cmake), when
# every CPACK_ setting, the vendor's name included, is known.

# The installer keeps its folder under Software\<vendor>\Ostrevan, and the uninstaller removes that
# key last of all. Once it has succeeded, the vendor's key goes too, if nothing else is left in it.
if(CPACK_GENERATOR STREQUAL "NSIS")
    string(APPEND CPACK_NSIS_DEFINES "
Function un.onUninstSuccess
  DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"
FunctionEnd")
endif()
