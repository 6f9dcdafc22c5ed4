cmake_minimum_required(VERSION 3.25)
# Builds the Debian package as `make package` does and lets lintian judge it:
# every error, warning and info tag fails the check, so each remaining tag is
# either fixed or overridden with its reason (packaging/lintian-overrides).
#   -DBUILD_DIR -DCPACK -DLINTIAN -DPACKAGE_NAME
file(GLOB old ${BUILD_DIR}/${PACKAGE_NAME}_*.deb)
if(old)
  file(REMOVE ${old})
endif()
execute_process(COMMAND ${CPACK} -G DEB
                WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(GLOB packages ${BUILD_DIR}/${PACKAGE_NAME}_*.deb)
if(NOT result EQUAL 0 OR NOT packages)
  message(FATAL_ERROR "cpack -G DEB failed (${result}):\n${output}\n${errors}")
endif()

execute_process(COMMAND ${LINTIAN} --display-info --fail-on error,warning,info ${packages}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "lintian ${packages}:\n${output}${errors}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian found tags to fix or override (exit ${result})")
endif()
