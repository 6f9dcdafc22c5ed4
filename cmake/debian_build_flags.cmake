# Debian's build flags, as dpkg-buildflags gives them for a package with every
# hardening feature: the stack protector, _FORTIFY_SOURCE, format checks and
# relocations made read-only and bound at start-up (relro, now). The program
# is compiled and linked with them, so the Debian package carries them.
# -ffile-prefix-map is left out: it only makes packages reproducible, and it
# would make __FILE__ relative, which the tests use to find their data.
function(kvz_debian_flags target)
  target_compile_options(${target} PRIVATE ${kvz_debian_CPPFLAGS} ${kvz_debian_CXXFLAGS})
  target_link_options(${target} PRIVATE ${kvz_debian_LDFLAGS})
endfunction()

# The sanitizing and fuzzing builds check the code, they are never packed; the
# Windows build is no Debian package (MinGW's linker makes its programs
# relocatable and non-executable-data by default).
option(KVZ_DEBIAN_BUILD_FLAGS "Compile and link the packed program with dpkg-buildflags' flags" ON)
if(KVZ_SANITIZE OR KVZ_FUZZ_BUILD OR WIN32 OR NOT KVZ_DEBIAN_BUILD_FLAGS)
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
  return()
endif()

foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed: ${result}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-ffile-prefix-map=")
  set(kvz_debian_${kind} ${flags})
endforeach()
message(STATUS "Debian build flags: ${kvz_debian_CPPFLAGS} ${kvz_debian_CXXFLAGS} ${kvz_debian_LDFLAGS}")
