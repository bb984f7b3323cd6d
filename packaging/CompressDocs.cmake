# Run by CPack on its staging tree before it packs: Debian wants manual pages
# and the changelog compressed with gzip -9n (no name or time stamp inside).
file(GLOB_RECURSE documents
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man1/*.1"
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/orevin/changelog")
if(NOT documents)
    message(FATAL_ERROR "no manual page or changelog under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(document ${documents})
    execute_process(COMMAND gzip -9nf "${document}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
