# Every outside library is found here, once.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 REQUIRED)

# Debian's Bullet is a single-precision build; its CONFIG package is broken, the module works.
find_package(Bullet REQUIRED)
add_library(shop_bullet INTERFACE)
target_include_directories(shop_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(shop_bullet INTERFACE ${BULLET_LIBRARIES})

# Recast/Detour ship no CMake or pkg-config files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
find_library(DETOUR_TILECACHE_LIB DetourTileCache REQUIRED)
find_library(LZ4_LIB lz4 REQUIRED)
add_library(shop_recast INTERFACE)
target_include_directories(shop_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(shop_recast INTERFACE ${DETOUR_TILECACHE_LIB} ${DETOUR_CROWD_LIB} ${DETOUR_LIB}
                      ${RECAST_LIB} ${LZ4_LIB})

find_package(SDL2 REQUIRED)
# GL: epoxy loads it on the desktop; the browser's WebGL 2 needs no loader.
add_library(shop_gl INTERFACE)
if(NOT EMSCRIPTEN)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  target_link_libraries(shop_gl INTERFACE PkgConfig::EPOXY)
endif()
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

if(SHOP_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(SHOP_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
