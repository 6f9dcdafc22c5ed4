cmake_minimum_required(VERSION 3.25)
# Installs the build into a staging prefix and checks that exactly the expected
# files are there and that each one is what the desktop will look for.
#   -DBUILD_DIR -DSTAGE -DEXPECTED (list, relative to the prefix) -DAPP_ID -DMIME_TYPE -DVERSION
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(problems)
foreach(file ${EXPECTED})
  if(NOT EXISTS ${STAGE}/${file})
    list(APPEND problems "missing: ${file}")
  else()
    file(SIZE ${STAGE}/${file} size)
    if(size EQUAL 0)
      list(APPEND problems "empty: ${file}")
    endif()
  endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${STAGE} ${STAGE}/*)
foreach(file ${installed})
  if(NOT file IN_LIST EXPECTED)
    list(APPEND problems "not expected: ${file}")
  endif()
endforeach()
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "staging install:\n  ${text}")
endif()

# The program runs from the prefix and tells its version.
execute_process(COMMAND ${STAGE}/bin/kvz --version
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output MATCHES "Zelmaro KVZ ${VERSION}")
  message(FATAL_ERROR "bin/kvz --version: exit ${result}, output '${output}' '${errors}'")
endif()

# The desktop entry starts it with the file and names the icon and the file type.
file(READ ${STAGE}/share/applications/${APP_ID}.desktop entry)
foreach(line "Exec=kvz %f" "Icon=${APP_ID}" "MimeType=${MIME_TYPE};")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    list(APPEND problems "desktop entry lacks '${line}'")
  endif()
endforeach()

# Each PNG icon is as large as its folder says (width and height in the IHDR chunk).
foreach(file ${EXPECTED})
  if(file MATCHES "/([0-9]+)x([0-9]+)/apps/[^/]+\\.png$")
    file(READ ${STAGE}/${file} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL CMAKE_MATCH_1 OR NOT height EQUAL CMAKE_MATCH_1)
      list(APPEND problems "${file}: not a ${CMAKE_MATCH_1} px PNG (${width} x ${height})")
    endif()
  endif()
endforeach()

# The documents are what their names say.
foreach(pair "share/icons/hicolor/scalable/apps/${APP_ID}.svg=<svg "
             "share/zelmaro-kvz/help/KVZ_Manual.pdf=%PDF-"
             "share/doc/zelmaro-kvz/copyright=MIT License")
  string(FIND "${pair}" "=" split)
  string(SUBSTRING "${pair}" 0 ${split} file)
  math(EXPR split "${split} + 1")
  string(SUBSTRING "${pair}" ${split} -1 marker)
  file(READ ${STAGE}/${file} text LIMIT 4000)
  string(FIND "${text}" "${marker}" at)
  if(at EQUAL -1)
    list(APPEND problems "${file} lacks '${marker}'")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "installed files:\n  ${text}")
endif()
list(LENGTH EXPECTED count)
message(STATUS "${count} files installed into ${STAGE} as expected")
