# Writes the AppStream metainfo from its template. The part between the marks "published:"
# and ":published" (the homepage and the screenshots) is kept only when the project has a web
# address; AppStream names screenshots by their web address only.
#   lessons_write_metainfo(TEMPLATE OUTPUT PROJECT_URL SCREENSHOT_URL)
# or as a script:
#   cmake -DTEMPLATE=… -DOUTPUT=… -DPROJECT_URL=… -DSCREENSHOT_URL=… -P metainfo.cmake
function(lessons_write_metainfo template output project_url screenshot_url)
  file(READ ${template} text)
  if(project_url STREQUAL "" OR screenshot_url STREQUAL "")
    string(REGEX REPLACE "[ ]*<!-- published:.*<!-- :published -->\n" "" text "${text}")
  else()
    string(REGEX REPLACE "[ ]*<!-- published:[^>]*>\n" "" text "${text}")
    string(REGEX REPLACE "[ ]*<!-- :published -->\n" "" text "${text}")
  endif()
  set(LESSONS_PROJECT_URL ${project_url})
  set(LESSONS_SCREENSHOT_URL ${screenshot_url})
  string(CONFIGURE "${text}" text @ONLY)
  file(WRITE ${output} "${text}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  lessons_write_metainfo(${TEMPLATE} ${OUTPUT} "${PROJECT_URL}" "${SCREENSHOT_URL}")
endif()
