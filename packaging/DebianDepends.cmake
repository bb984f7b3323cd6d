# Read by cpack before it builds the .deb: the package depends on the packages
# of the libraries the program links (dpkg-shlibdeps on the built program)
# and on the soundfont and font it looks for by name.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

# dpkg-shlibdeps wants to run in a source package's folder.
set(workspace "${CPACK_PACKAGE_DIRECTORY}/_shlibdeps")
file(MAKE_DIRECTORY "${workspace}/debian")
file(TOUCH "${workspace}/debian/control")
execute_process(
    COMMAND dpkg-shlibdeps -O "${CPACK_OREVIN_PROGRAM}"
    WORKING_DIRECTORY "${workspace}"
    OUTPUT_VARIABLE substitution
    ERROR_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${workspace}")
if(NOT substitution MATCHES "shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps found no libraries for ${CPACK_OREVIN_PROGRAM}: ${substitution}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_OREVIN_DATA_DEPENDS}")
