# Shared flags and helpers for every target of the game.

add_library(mz_options INTERFACE)
target_compile_options(mz_options INTERFACE -Wall -Wextra)
# CI builds with warnings as errors; people building the game are not stopped by a new
# compiler's new warning.
option(MZ_WERROR "Treat compiler warnings as errors (CI)" OFF)
if(MZ_WERROR)
  target_compile_options(mz_options INTERFACE -Werror)
endif()
target_include_directories(mz_options INTERFACE ${PROJECT_SOURCE_DIR})
if(MZ_DEBUG)
  target_compile_definitions(mz_options INTERFACE MZ_DEBUG=1)
endif()
set(MZ_ANDROID_VERSION 0 CACHE STRING "Store variant of the build: 0 Google Play, 1 Amazon")
set_property(CACHE MZ_ANDROID_VERSION PROPERTY STRINGS 0 1)
if(NOT MZ_ANDROID_VERSION MATCHES "^[01]$")
  message(FATAL_ERROR "MZ_ANDROID_VERSION must be 0 (Google Play) or 1 (Amazon), not '${MZ_ANDROID_VERSION}'")
endif()
target_compile_definitions(mz_options INTERFACE MZ_ANDROID_VERSION=${MZ_ANDROID_VERSION})
if(MZ_SANITIZE)
  target_compile_options(mz_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(mz_options INTERFACE -fsanitize=address,undefined)
endif()

# The fuzz build instruments the game's libraries as well as the targets: coverage for
# libFuzzer to steer by, and the sanitizers to catch what it finds in the code under test.
set(MZ_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
function(mz_fuzz_instrument target)
  if(MZ_BUILD_FUZZ)
    target_compile_options(${target} PRIVATE ${MZ_FUZZ_FLAGS})
    target_link_options(${target} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# mz_library(<name> [DEPS <targets>...])
# One static library per source folder; every .cpp under the folder (but not
# under its own subfolders that are libraries of their own) is compiled.
function(mz_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${CMAKE_CURRENT_SOURCE_DIR}/${ex}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC mz_options ${ARG_DEPS})
  mz_fuzz_instrument(${name})
  # mz_game (app/) links every library of the game.
  set_property(GLOBAL APPEND PROPERTY MZ_GAME_LIBRARIES ${name})
endfunction()

# mz_tests(<folder> [NAME <name>] DEPS <targets>...): one GoogleTest executable per
# folder of tests/ (its own .cpp files, not its subfolders'), named <name>_tests
# (default: the folder's name).
function(mz_tests folder)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  if(NOT ARG_NAME)
    set(ARG_NAME ${folder})
  endif()
  set(exe ${ARG_NAME}_tests)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "tests/${folder} has no tests")
  endif()
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${ARG_DEPS} mz_test_support GTest::gtest_main GTest::gmock)
  # Tests read the packaged and generated assets of the build tree.
  if(TARGET assets)
    add_dependencies(${exe} assets)
  endif()
  gtest_discover_tests(${exe}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "MZ_ASSETS=${MZ_ASSETS_DIR};SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()
