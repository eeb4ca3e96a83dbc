# Run by CPack on the files staged for the package: strips the programs. They are installed as
# plain files under their installed names, which an install's own stripping leaves as built.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_LESSONS_STRIP}" "${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
