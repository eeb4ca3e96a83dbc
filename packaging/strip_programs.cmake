# Run by CPack on the files staged for the package: strips the programs.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_LESSONS_STRIP}" "${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
