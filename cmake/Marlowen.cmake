# marlowen_library(NAME DIR [DEPS ...]): one static library per source folder, named after it.
function(marlowen_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)  # A folder that holds only headers so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  marlowen_precompile(${name})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  marlowen_header_check(${folder} ${name})
endfunction()

# The standard headers every file of the game ends up reading, the format strings of base's log, and GLM above base,
# parsed once a library rather than once a file: they are about half of what a typical file costs to compile. Project headers stay out, so a file still
# names what it uses of the game's own code (and tools/check-layers still sees it).
set(MARLOWEN_PCH_STD <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem>
    <functional> <limits> <map> <memory> <mutex> <optional> <random> <set> <span> <sstream> <stdexcept> <string>
    <string_view> <thread> <typeindex> <unordered_map> <utility> <variant> <vector> <fmt/core.h>)
set(MARLOWEN_PCH_GLM <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)
option(MARLOWEN_PCH "Precompile the standard and GLM headers of each library" ON)
function(marlowen_precompile target)
  if(NOT MARLOWEN_PCH)
    return()
  endif()
  set(headers ${MARLOWEN_PCH_STD})
  if(NOT target STREQUAL "marlowen_base")
    list(APPEND headers ${MARLOWEN_PCH_GLM})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  # Without a time stamp inside, a rebuilt precompiled header is the same file, so ccache keeps its results.
  target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
endfunction()

# Every test program reads the same standard, GLM and GoogleTest headers with the same flags, so they share one
# precompiled header, made once by this empty library, rather than each making its own (a hundred of them, about
# 16 MB each, took a minute of the build and two gigabytes of disk a build folder).
function(marlowen_test_pch_host)
  if(NOT MARLOWEN_PCH)
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/test_pch_host.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "")
  endif()
  add_library(marlowen_test_pch OBJECT ${source})
  target_link_libraries(marlowen_test_pch PRIVATE marlowen_base GTest::gtest GTest::gmock)
  target_precompile_headers(marlowen_test_pch PRIVATE ${MARLOWEN_PCH_STD} ${MARLOWEN_PCH_GLM} <gtest/gtest.h>
                            <gmock/gmock.h>)
  target_compile_options(marlowen_test_pch PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
endfunction()

# marlowen_test(NAME SOURCES... DEPS ... [SHARDS N]): one GoogleTest program a folder of tests. A long program runs
# as N tests side by side, each a share of its cases. Every test has a temporary folder of its own, so two cases,
# shards or build folders never meet in a fixed file name under /tmp, and it holds the test's settings and saves too
# (XDG_CONFIG_HOME, XDG_DATA_HOME), so that no test reads or writes those of the player who runs the check.
function(marlowen_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(MARLOWEN_PCH)
    target_precompile_headers(${name} REUSE_FROM marlowen_test_pch)
    target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  set(env "SDL_VIDEODRIVER=offscreen;MARLOWEN_SOURCE=${PROJECT_SOURCE_DIR};MARLOWEN_BIN=${CMAKE_BINARY_DIR}/bin")
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    set(tmp ${CMAKE_BINARY_DIR}/test-tmp/${name})
    file(MAKE_DIRECTORY ${tmp})
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "${env};TEST_TMPDIR=${tmp}/;TMPDIR=${tmp};XDG_CONFIG_HOME=${tmp}/config;XDG_DATA_HOME=${tmp}/data")
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    set(tmp ${CMAKE_BINARY_DIR}/test-tmp/${name}.${shard})
    file(MAKE_DIRECTORY ${tmp})
    add_test(NAME ${name}.${shard} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name}.${shard} PROPERTIES ENVIRONMENT
      "${env};TEST_TMPDIR=${tmp}/;TMPDIR=${tmp};XDG_CONFIG_HOME=${tmp}/config;XDG_DATA_HOME=${tmp}/data;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# marlowen_header_check(FOLDER LIBRARY), called where LIBRARY is made ("" for none): every header of src/FOLDER compiles on its own.
# Each gets a translation unit that includes it alone, built (never linked) with LIBRARY's flags and precompiled
# header, so that a header which leans on what its includer happened to include before it (a handle whose target is
# defined elsewhere, used in an inline function) fails. `cmake --build --preset release --target check-headers`
# builds them all; the default build leaves them out, since they would add about a sixth to a clean build.
add_custom_target(check-headers)
function(marlowen_header_check folder library)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  if(NOT headers)
    return()
  endif()
  set(units)
  foreach(header ${headers})
    set(unit ${CMAKE_BINARY_DIR}/header-check/${header}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
    list(APPEND units ${unit})
  endforeach()
  string(REPLACE "/" "_" name "marlowen_headers_${folder}")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${units})
  add_dependencies(check-headers ${name})
  if(NOT library)  # Headers of the standard library alone.
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    return()
  endif()
  # The library's own dependencies too, private ones included, so that its precompiled header fits.
  target_link_libraries(${name} PRIVATE ${library} $<TARGET_PROPERTY:${library},LINK_LIBRARIES>)
  get_target_property(precompiled ${library} PRECOMPILE_HEADERS)
  if(precompiled)
    target_precompile_headers(${name} REUSE_FROM ${library})
    target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()
