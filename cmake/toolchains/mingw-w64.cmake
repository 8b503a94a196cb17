# Cross-compiles Ostrevan for Windows with Debian's MinGW-w64 (apt-get install mingw-w64). Each
# architecture's toolchain file sets CMAKE_SYSTEM_PROCESSOR and OSTREVAN_MINGW_TRIPLET, then
# includes this.
set(CMAKE_SYSTEM_NAME Windows)

# The posix-thread variants: their libstdc++ has std::thread and std::mutex, which GCC 12's
# win32-thread variants lack.
set(CMAKE_C_COMPILER ${OSTREVAN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${OSTREVAN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${OSTREVAN_MINGW_TRIPLET}-windres)

# Headers and libraries come from the MinGW sysroot only; programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${OSTREVAN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest and gtest_discover_tests run 64-bit .exe files under Wine (apt-get install wine wine64).
# Debian's wine64 package puts the 64-bit loader in /usr/lib/wine; the `wine` wrapper would choose
# the 32-bit loader if wine32 were installed, so the 64-bit one is named directly. 32-bit programs
# need wine32, which needs a kernel that runs 32-bit programs, so those trees are for building.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    find_program(OSTREVAN_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
    if(OSTREVAN_WINE64)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${OSTREVAN_WINE64})
    endif()
endif()
