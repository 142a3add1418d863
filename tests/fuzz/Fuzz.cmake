# The fuzz tests: only where clang++ with libFuzzer is at hand. Each runs for a
# bounded time; its growing corpus stays in the build folder.
find_program(OMBRIX_CLANGXX NAMES clang++ clang++-14)
if(NOT OMBRIX_CLANGXX)
  message(STATUS "clang++ not found: the fuzz tests are left out")
  return()
endif()
execute_process(
  COMMAND ${OMBRIX_CLANGXX} -fsanitize=fuzzer -x c++ - -o ${CMAKE_CURRENT_BINARY_DIR}/fuzz-probe
  INPUT_FILE ${CMAKE_CURRENT_LIST_DIR}/Probe.cpp
  RESULT_VARIABLE probe OUTPUT_QUIET ERROR_QUIET)
if(NOT probe EQUAL 0)
  message(STATUS "${OMBRIX_CLANGXX} cannot link libFuzzer: the fuzz tests are left out")
  return()
endif()

include(ExternalProject)
set(fuzz_binary_dir ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
ExternalProject_Add(fuzz_build
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
  BINARY_DIR ${fuzz_binary_dir}
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${OMBRIX_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
             -DOMBRIX_HIGHLIGHTER_DIR=${PROJECT_SOURCE_DIR}/highlighter
             -DOMBRIX_PLATFORM_DIR=${PROJECT_SOURCE_DIR}/platform
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")

set(fuzz_corpus ${CMAKE_CURRENT_BINARY_DIR}/fuzz-corpus)
file(MAKE_DIRECTORY ${fuzz_corpus})
add_test(NAME fuzz_highlighter
  COMMAND ${fuzz_binary_dir}/fuzz_highlighter -max_total_time=60 -timeout=10 -print_final_stats=1
          -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/fuzz-
          ${fuzz_corpus} ${CMAKE_CURRENT_LIST_DIR}/seeds)
set_tests_properties(fuzz_highlighter PROPERTIES TIMEOUT 240)

# The grid file reader, briefly: its inputs are small and its paths few.
set(grid_corpus ${CMAKE_CURRENT_BINARY_DIR}/fuzz-grid-corpus)
file(MAKE_DIRECTORY ${grid_corpus})
add_test(NAME fuzz_griddocument
  COMMAND ${fuzz_binary_dir}/fuzz_griddocument -max_total_time=20 -timeout=10 -print_final_stats=1
          -dict=${CMAKE_CURRENT_LIST_DIR}/grid.dict
          -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/fuzz-grid-
          ${grid_corpus} ${CMAKE_CURRENT_LIST_DIR}/grid-seeds)
set_tests_properties(fuzz_griddocument PROPERTIES TIMEOUT 120)
