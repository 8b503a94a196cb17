# The Debian package. `cpack -G DEB` in a build tree packs what `cmake --install` puts under /usr
# into ostrevan_<version>_<architecture>.deb, and dpkg-shlibdeps (from dpkg-dev) works out its
# dependencies from the libraries the programs link.

set(CPACK_PACKAGE_NAME ostrevan)
set(CPACK_PACKAGE_VENDOR "The Ostrevan developers")
set(CPACK_PACKAGE_CONTACT "${OSTREVAN_CONTACT}")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/ostrevan/ostrevan)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "oracle for writers who are stuck")
# Lines of the description as the package shows them, each under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Ostrevan answers a story problem with three prompts from a fixed table of"
    "116 declarations. The writer types the problem into one window and presses"
    "Consult; the same question always gets the same answer."
    "ostrevan-consult gives the same answers in a terminal.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_OSTREVAN_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripComments.cmake)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Wayland's plugin, so that the window runs natively there; Qt's own translations, for the words
# of the text fields' menus in the window's other languages; and fonts with the glyphs of every
# script those languages use (Noto's CJK, Thai, Arabic, Hebrew and Greek), which a desktop set up
# for one of them has already.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
