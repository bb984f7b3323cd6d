# `cpack -G DEB` in the build folder: orevin_VERSION_amd64.deb for /usr, its
# dependencies read from the binary by dpkg-shlibdeps plus the audio mixer it
# loads, the soundfont and the font the program looks for by name.

# The newest changelog entry names the package's version: they must agree.
file(STRINGS "${CMAKE_CURRENT_SOURCE_DIR}/changelog" newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^orevin \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog begins with '${newest_entry}', not version ${PROJECT_VERSION}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orevin)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "The Оревин developers <orevin@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen year calendar screensaver with Russian texts")
# CPack puts the summary first itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Оревин covers the screen with a wall calendar of the current year: twelve
month grids that fill in by a short animation, weekends and holidays marked,
today framed in yellow, a clock, the day's Orthodox feast, the saints whose
name day is today, a background picture and background music. A click or a
key ends it.
.
It runs as an XScreenSaver screensaver (orevin --register-xscreensaver puts
it on the user's list), under MATE and Xfce screensavers, from an idle
launcher such as xautolock or xss-lock, or by hand.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack's own dpkg-shlibdeps run reads `file` output in the C locale, which
# mangles the Cyrillic folder names; DebianDepends.cmake runs it by itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_SOURCE_DIR}/DebianDepends.cmake")
set(CPACK_OREVIN_PROGRAM "${OREVIN_INSTALL_DIR}/orevin")
# The mixer is loaded when music first plays, and Qt's Wayland platform when
# the session is Wayland's, neither linked: dpkg-shlibdeps cannot see them.
set(CPACK_OREVIN_DATA_DEPENDS "libsdl2-mixer-2.0-0, qt6-wayland, timgm6mb-soundfont, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver | xautolock | xss-lock | swayidle")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_OREVIN_OBJCOPY "${CMAKE_OBJCOPY}")
# Debian keeps manual pages and changelogs gzipped; the plain install keeps them readable.
set(CPACK_PRE_BUILD_SCRIPTS
    "${CMAKE_CURRENT_SOURCE_DIR}/CompressDocs.cmake"
    "${CMAKE_CURRENT_SOURCE_DIR}/DropComment.cmake")

include(CPack)
