# Run by CPack on its staging tree once the program is stripped: the
# compilers' version notes in its .comment section say nothing to a user,
# and Debian's own packages leave them out.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/lib/orevin/drive_c/*/orevin")
if(NOT programs)
    message(FATAL_ERROR "no program under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program ${programs})
    execute_process(COMMAND "${CPACK_OREVIN_OBJCOPY}" --remove-section=.comment "${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
