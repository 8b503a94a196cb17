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

include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
