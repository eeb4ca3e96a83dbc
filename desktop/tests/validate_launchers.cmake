# Each launcher passes desktop-file-validate without an error, a warning or a hint.
#   cmake -DFILES=a.desktop;b.desktop -P validate_launchers.cmake
find_program(validator desktop-file-validate)
if(NOT validator)
  message("SKIPPED: desktop-file-validate is not installed (Debian package desktop-file-utils); "
          "the launchers are not checked")
  return()
endif()
foreach(file ${FILES})
  execute_process(COMMAND ${validator} ${file} RESULT_VARIABLE status OUTPUT_VARIABLE said
                  ERROR_VARIABLE said)
  if(NOT status EQUAL 0 OR NOT said STREQUAL "")
    message(SEND_ERROR "desktop-file-validate ${file}:\n${said}")
  endif()
endforeach()
