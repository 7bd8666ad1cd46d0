# Common compile settings and the one way a layer library is declared.
add_library(shop_options INTERFACE)
target_compile_options(shop_options INTERFACE -Wall -Wextra $<$<BOOL:${SHOP_WERROR}>:-Werror>)
target_include_directories(shop_options INTERFACE ${PROJECT_SOURCE_DIR})
# The checkout's own path is given only to the one file that needs it, so that the other
# compiles are the same in every checkout and ccache shares them.
target_compile_definitions(shop_options INTERFACE SHOP_VERSION="${PROJECT_VERSION}")
if(SHOP_SANITIZE)
  target_compile_options(shop_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(shop_options INTERFACE -fsanitize=address,undefined)
endif()
# A sanitized build runs every test: the game's code is compiled at -O1, which runs the checked
# days of play about three times faster than -O0, and with line tables only, which is all a
# sanitizer's report needs and links five times faster. SHOP_FULL_DEBUG_INFO gives -O0 and full
# debug info back, to step through the code in a debugger.
option(SHOP_FULL_DEBUG_INFO "Sanitized builds: -O0 and full debug info instead of -O1 and line tables" OFF)
set(shop_quick_sanitized $<AND:$<BOOL:${SHOP_SANITIZE}>,$<NOT:$<BOOL:${SHOP_FULL_DEBUG_INFO}>>,$<CONFIG:Debug>>)
target_compile_options(shop_options INTERFACE $<${shop_quick_sanitized}:-g1>)

# shop_optimize_sanitized(<target>): the target's own code runs at -O1 in a quick sanitized build.
# Test files stay at -O0: they run little and compile faster so.
function(shop_optimize_sanitized target)
  target_compile_options(${target} PRIVATE $<${shop_quick_sanitized}:-O1>)
endfunction()

# shop_layer(<target> <folder>): a static library of every .cpp below <folder>,
# or an interface library while the folder has none yet.
function(shop_layer target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC shop_options)
    shop_optimize_sanitized(${target})
    target_precompile_headers(${target} PRIVATE <fmt/format.h> <functional> <map> <memory> <string> <vector>)
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE shop_options)
  endif()
endfunction()

# shop_link(<target> PUBLIC|PRIVATE libs...): links whether the layer is built yet or not.
function(shop_link target scope)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE ${ARGN})
  else()
    target_link_libraries(${target} ${scope} ${ARGN})
  endif()
endfunction()
