# What both MinGW-w64 toolchains share; each sets OSTREVAN_MINGW_TRIPLET and includes this.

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
