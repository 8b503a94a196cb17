# Cross-compiles Ostrevan for 32-bit Windows with Debian's MinGW-w64 (apt-get install mingw-w64).
#
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/i686-w64-mingw32.cmake \
#         -DOSTREVAN_WINDOW=OFF -DOSTREVAN_BENCHMARKS=OFF
#
# No emulator is set: running 32-bit Windows programs needs wine32, which needs a kernel that runs
# 32-bit programs. This tree is for building; run its tests on Windows or where wine32 works.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(OSTREVAN_MINGW_TRIPLET i686-w64-mingw32)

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
