# GoogleTest for every test program of ours, found once for the whole tree.
if(CMAKE_CROSSCOMPILING)
    # There is no GoogleTest package for the target (Debian has none for MinGW), so build it here
    # from Debian's googletest sources, which define GTest::gtest_main as find_package does.
    # SYSTEM keeps our warning flags off its headers.
    set(OSTREVAN_GOOGLETEST_SOURCE /usr/src/googletest/googletest
        CACHE PATH "GoogleTest sources to build when cross-compiling")
    set(INSTALL_GTEST OFF)
    add_subdirectory(${OSTREVAN_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest REQUIRED GLOBAL)
endif()
include(GoogleTest)
