# The browser build (preset "web", emscripten's toolchain): the libraries the game links,
# built from Debian's source packages by scripts/build-web-deps.sh into a cache under the
# build folder (the first configure builds them, a few minutes; later ones find them
# cached), and imported under the names the desktop build's targets use, so that the
# folders' CMake files stay as they are.

set(MZ_WEB_DEPS ${PROJECT_BINARY_DIR}/deps CACHE PATH "Prefix of the browser build's libraries")
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/build-web-deps.sh ${MZ_WEB_DEPS}
  RESULT_VARIABLE deps_result)
if(NOT deps_result EQUAL 0)
  message(FATAL_ERROR "the browser build's libraries did not build (scripts/build-web-deps.sh said why above)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${MZ_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${MZ_WEB_DEPS})

# Ours, not the one emscripten's own folder lists (that one asks for its download port).
find_package(SDL2 REQUIRED CONFIG PATHS ${MZ_WEB_DEPS}/lib/cmake/SDL2 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_package(Freetype REQUIRED)
# SDL2_image was built with its own stb reader for PNG and JPEG; its package file still
# asks for the two libraries, which these targets stand for.
add_library(PNG::PNG INTERFACE IMPORTED)
target_include_directories(PNG::PNG INTERFACE ${MZ_WEB_DEPS}/include)
target_link_libraries(PNG::PNG INTERFACE ${MZ_WEB_DEPS}/lib/libpng16.a ${MZ_WEB_DEPS}/lib/libz.a)
add_library(JPEG::JPEG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)

add_library(PkgConfig::SDL2_IMAGE INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_IMAGE INTERFACE SDL2_image::SDL2_image-static)
add_library(PkgConfig::SDL2_TTF INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_TTF INTERFACE SDL2_ttf::SDL2_ttf-static)
add_library(PkgConfig::LIBPNG INTERFACE IMPORTED)
target_link_libraries(PkgConfig::LIBPNG INTERFACE PNG::PNG)

# The header-only libraries come from the machine's Debian packages (nlohmann-json3-dev,
# libglm-dev), seen through a folder of their own so that no other system header is.
set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(lib nlohmann glm)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "/usr/include/${lib} is missing: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${lib} ${host_headers}/${lib} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${host_headers})

# The game throws and catches (bad server replies): emscripten must keep exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The assets come from the tools built for this machine: a desktop build of the asset
# target alone (no tests, no benchmarks) in a folder of its own.
include(ExternalProject)
set(MZ_WEB_HOST_DIR ${PROJECT_BINARY_DIR}/host)
set(MZ_ASSETS_DIR ${MZ_WEB_HOST_DIR}/assets CACHE INTERNAL "")
ExternalProject_Add(host_assets
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${MZ_WEB_HOST_DIR}
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DMZ_BUILD_TESTS=OFF -DMZ_BUILD_BENCH=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${MZ_WEB_HOST_DIR} --target assets
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  USES_TERMINAL_BUILD ON)
