# Shared compile settings and the helpers every folder uses to declare its targets.

set(GAME_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
                  -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND GAME_WARNINGS -Wno-maybe-uninitialized)
endif()

# The vptr check is left out: target-and-selector callbacks call a base's member pointer on an
# object whose engine base may not be its first, which that check misreads as a wrong type.
if(GAME_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(GAME_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "GAME_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# game_library(NAME SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [INCLUDES ...])
# INCLUDES defaults to the library's own folder (the game code includes its headers by bare name).
function(game_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS;INCLUDES" ${ARGN})
  if(NOT ARG_INCLUDES)
    set(ARG_INCLUDES ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  target_include_directories(${name} PUBLIC ${ARG_INCLUDES})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# game_test(NAME SOURCES ... LIBS ...): one GoogleTest executable, its cases registered with CTest;
# its main fails a test on an engine error line the test does not expect (tests/support/LogWatch.h).
function(game_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support test_main GTest::gtest GTest::gmock)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                       PROPERTIES TIMEOUT ${ARG_TIMEOUT} ${ARG_PROPERTIES}
                       DISCOVERY_TIMEOUT 60)
endfunction()

# game_gl_test(NAME [ASSET_PACK] SOURCES ... LIBS ... [PROPERTIES ...]): a game_test that draws on the
# headless GL context: gl_test_support linked and LeakSanitizer pointed at Mesa's allocations.
# ASSET_PACK: the program reads the built asset pack, so it is built first.
function(game_gl_test name)
  cmake_parse_arguments(ARG "ASSET_PACK" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  game_test(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS} gl_test_support
            PROPERTIES ENVIRONMENT "${GL_TEST_ENVIRONMENT}" ${ARG_PROPERTIES})
  if(ARG_ASSET_PACK)
    add_dependencies(${name} asset_pack)
  endif()
endfunction()

# game_fuzzer(NAME SOURCES ... LIBS ... CORPUS dir): a libFuzzer target; scripts/test runs it from CORPUS.
function(game_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  set_property(GLOBAL APPEND PROPERTY GAME_FUZZERS "${name}|${ARG_CORPUS}")
endfunction()

# game_fuzz_library(NAME SOURCES ... LIBS ...): what a folder's fuzzers share, with the built asset
# pack's folder as GAME_ASSET_PACK.
function(game_fuzz_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} fuzz_support)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${name} PUBLIC GAME_ASSET_PACK="${GAME_ASSET_PACK}")
  add_dependencies(${name} asset_pack)
endfunction()

# game_benchmark(NAME SOURCES ... LIBS ...)
function(game_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
