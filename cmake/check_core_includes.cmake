# Keeps the plain core apart from the windows. Every file under core/ is read
# at build time: including a header of gui/ or of QtGui, QtWidgets or
# QtPrintSupport stops the build of kvz_core with the file and the line.
set(kvz_forbidden_qt_dirs)
foreach(module Gui Widgets PrintSupport)
  get_target_property(kvz_module_dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
  foreach(dir IN LISTS kvz_module_dirs)
    if(dir MATCHES "/Qt${module}$")
      list(APPEND kvz_forbidden_qt_dirs ${dir})
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE kvz_core_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/core/*.h ${CMAKE_SOURCE_DIR}/core/*.cpp)
set(kvz_core_includes_stamp ${CMAKE_BINARY_DIR}/core_includes.checked)
add_custom_command(OUTPUT ${kvz_core_includes_stamp}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} "-DFORBIDDEN_QT_DIRS=${kvz_forbidden_qt_dirs}"
          -P ${CMAKE_SOURCE_DIR}/cmake/core_includes_script.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${kvz_core_includes_stamp}
  DEPENDS ${kvz_core_files} ${CMAKE_SOURCE_DIR}/cmake/core_includes_script.cmake
  COMMENT "Checking that the core includes no header of the windows"
  VERBATIM)
add_custom_target(kvz_core_includes DEPENDS ${kvz_core_includes_stamp})
add_dependencies(kvz_core kvz_core_includes)
