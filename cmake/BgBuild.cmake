# Shared compile settings and the helpers every folder uses.

add_library(bg_warnings INTERFACE)
target_compile_options(bg_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wformat=2
    $<$<BOOL:${BG_WERROR}>:-Werror>)
# GCC 12 at -O3 reports overlapping copies inside std::string's own
# concatenation, a false alarm of that compiler (its bug 105329): the
# warning is off there only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(bg_warnings INTERFACE $<$<CONFIG:Release>:-Wno-restrict>)
endif()

if(BG_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest)

# bg_library(NAME SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A static library of one layer; its include root is src/, so headers are
# included as "rules/ai_agent.h".
function(bg_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE bg_warnings ${ARG_PRIVATE_LIBS})
endfunction()

# bg_test(NAME SOURCES ... LIBS ... [LABELS unit|e2e|slow ...])
# A GoogleTest executable whose cases are registered with CTest one by one.
function(bg_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  # A fuzz build builds the libraries and the fuzz targets only: the test
  # executables stay defined (folders may add to them) but are not built.
  if(BG_FUZZ)
    add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
  else()
    add_executable(${name} ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE bg_warnings ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  if(BG_FUZZ)
    return()
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES LABELS "${ARG_LABELS}"
      DISCOVERY_TIMEOUT 60)
endfunction()

# bg_fuzz(NAME SOURCES ... LIBS ... CORPUS dir [MAX_LEN bytes] [JSON])
# A libFuzzer target; built only with BG_FUZZ=ON and clang. The whole fuzz
# build is instrumented (see .ci/run), so libraries get sanitizer and coverage
# instrumentation too. MAX_LEN caps the inputs (64 KB unless a real input can
# be larger); a JSON target is also seeded with text nested far deeper than
# any stack (scripts/run-fuzzers.sh), so its inputs may be that long.
function(bg_fuzz name)
  cmake_parse_arguments(ARG "JSON" "CORPUS;MAX_LEN" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_MAX_LEN)
    set(ARG_MAX_LEN 65536)
  endif()
  set(_deep_seed "")
  if(ARG_JSON)
    set(_deep_seed "deep")
    if(ARG_MAX_LEN LESS 262144)
      set(ARG_MAX_LEN 262144)
    endif()
  endif()
  if(NOT BG_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY BG_FUZZ_TARGETS
      "${name}|${ARG_CORPUS}|${ARG_MAX_LEN}|${_deep_seed}")
endfunction()
