# The metainfo of this build passes `appstreamcli validate --no-net`, and so does the same
# metainfo once the project has a web address, with the homepage and a screenshot of each
# lesson at that address.
#   cmake -DMETAINFO=built.xml -DTEMPLATE=template.xml.in -DWORK=folder -P validate_metainfo.cmake
find_program(appstreamcli appstreamcli)
if(NOT appstreamcli)
  message("SKIPPED: appstreamcli is not installed (Debian package appstream); "
          "the metainfo is not checked")
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../metainfo.cmake)
set(site https://example.org/kansu)
set(published ${WORK}/published.metainfo.xml)
lessons_write_metainfo(${TEMPLATE} ${published} ${site} ${site}/screenshots)
file(READ ${published} text)
foreach(program overlap_slide overlap_gap travel_graph graph_equation)
  string(FIND "${text}" "<image type=\"source\">${site}/screenshots/${program}.png</image>" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${published} names no screenshot of ${program}")
  endif()
endforeach()
if(NOT text MATCHES "<url type=\"homepage\">${site}</url>" OR text MATCHES "published")
  message(SEND_ERROR "${published}: the homepage is missing or a mark of the published part is left")
endif()

foreach(file ${METAINFO} ${published})
  execute_process(COMMAND ${appstreamcli} validate --no-net ${file} RESULT_VARIABLE status
                  OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "appstreamcli validate --no-net ${file}:\n${said}")
  endif()
endforeach()
