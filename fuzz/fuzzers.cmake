# The fuzzing build inside the normal one: the harnesses need clang and libFuzzer,
# so the plain logic is built a second time with clang in <build>/fuzz. CTest runs
# every harness for a few seconds on its committed seed corpus; `make fuzz` runs
# them longer.
set(KVZ_FUZZ_SECONDS_IN_TESTS 4 CACHE STRING "How long each harness runs in the tests")

# The sanitizing build runs the same tests already; it needs no second copy.
if(KVZ_SANITIZE)
  return()
endif()

find_program(KVZ_CLANGXX NAMES clang++-14 clang++)
if(NOT KVZ_CLANGXX)
  message(WARNING "clang++ not found: the fuzzing harnesses are not built (scripts/install-deps.sh installs it)")
  return()
endif()

include(ExternalProject)
set(KVZ_FUZZ_DIR ${CMAKE_BINARY_DIR}/fuzz)
ExternalProject_Add(kvz_fuzzers
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${KVZ_FUZZ_DIR}
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS
    -DCMAKE_CXX_COMPILER=${KVZ_CLANGXX}
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
    -DKVZ_FUZZ_BUILD=ON
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")

foreach(name ${KVZ_FUZZERS})
  set(scratch ${CMAKE_BINARY_DIR}/fuzz-found/${name})
  # New inputs go to a scratch folder in the build, never into the committed seeds.
  add_test(NAME fuzz_${name}
    COMMAND ${KVZ_FUZZ_DIR}/fuzz/fuzz_${name}
      -max_total_time=${KVZ_FUZZ_SECONDS_IN_TESTS} -timeout=20 -rss_limit_mb=4096
      -create_missing_dirs=1 -artifact_prefix=${CMAKE_BINARY_DIR}/fuzz-found/${name}-
      -print_final_stats=1
      ${scratch} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
  set_tests_properties(fuzz_${name} PROPERTIES TIMEOUT 120 LABELS fuzz)
endforeach()
