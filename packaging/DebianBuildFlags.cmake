# Debian's hardening, as dpkg-buildflags hands it to every package it builds:
# fortified C library calls, the stack protector, format checks, and
# relocations made read-only and bound at start (RELRO, BIND_NOW). Optimising
# and debug information stay the build type's; file paths stay as they are,
# for the debugger. The sanitizer and fuzz builds keep their own flags.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS OR OREVIN_SANITIZERS OR OREVIN_FUZZ)
    return()
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
            "${DPKG_BUILDFLAGS}" --get ${kind}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(REMOVE_ITEM flags -g -O2)
    set(debian_${kind} ${flags})
endforeach()
add_compile_options(${debian_CPPFLAGS} ${debian_CXXFLAGS})
add_link_options(${debian_LDFLAGS})
