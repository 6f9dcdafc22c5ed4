cmake_minimum_required(VERSION 3.25)
# Checks the MIME package: well-formed XML, and shared-mime-info builds a
# database from it in which *.kvz is the program's type with its icon.
#   -DXMLLINT -DUPDATE_MIME_DATABASE -DPACKAGE -DWORK -DMIME_TYPE -DAPP_ID
execute_process(COMMAND ${XMLLINT} --noout ${PACKAGE} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "xmllint rejects ${PACKAGE}")
endif()

file(REMOVE_RECURSE ${WORK})
file(COPY ${PACKAGE} DESTINATION ${WORK}/packages)
execute_process(COMMAND ${UPDATE_MIME_DATABASE} -V ${WORK}
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT result EQUAL 0 OR errors MATCHES "[Ww]arning|[Ee]rror|[Uu]nknown")
  message(FATAL_ERROR "update-mime-database: exit ${result}\n${errors}")
endif()

set(problems)
file(READ ${WORK}/globs2 globs)
if(NOT globs MATCHES ":${MIME_TYPE}:\\*\\.kvz\n")
  list(APPEND problems "globs2 does not map *.kvz to ${MIME_TYPE}:\n${globs}")
endif()
file(READ ${WORK}/icons icons)
if(NOT icons MATCHES "${MIME_TYPE}:${APP_ID}\n")
  list(APPEND problems "icons does not name ${APP_ID}:\n${icons}")
endif()
file(READ ${WORK}/${MIME_TYPE}.xml type)
if(NOT type MATCHES "<comment xml:lang=\"sk\">Súbor generátora Zelmaro KVZ</comment>")
  list(APPEND problems "no Slovak comment in ${MIME_TYPE}.xml:\n${type}")
endif()
if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${text}")
endif()
