# Cross-compiles Ostrevan for 64-bit Windows with Debian's MinGW-w64 (apt-get install mingw-w64).
#
#   cmake -S . -B build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
#         -DOSTREVAN_WINDOW=OFF -DOSTREVAN_BENCHMARKS=OFF
#
# Tests run under Wine (apt-get install wine wine64) when it is installed.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(OSTREVAN_MINGW_TRIPLET x86_64-w64-mingw32)

include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

# ctest and gtest_discover_tests run the .exe files through this. Debian's wine64 package puts the
# 64-bit loader in /usr/lib/wine; the `wine` wrapper would choose the 32-bit loader if wine32 were
# installed, so the 64-bit one is named directly.
find_program(OSTREVAN_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(OSTREVAN_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${OSTREVAN_WINE64})
endif()
