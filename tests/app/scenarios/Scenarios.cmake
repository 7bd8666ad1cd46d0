# shop_scenario_tests(<prefix> <command...>): every play scenario here as a test of its own, named
# <prefix>.<scenario> and labelled <prefix>, played by the command (shop-sim, or shop-sim under
# node for the web build) in a fresh data folder with the invariants checked.
function(shop_scenario_tests prefix)
  file(GLOB scenarios CONFIGURE_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/*.play)
  foreach(scenario ${scenarios})
    get_filename_component(name ${scenario} NAME_WE)
    set(data_dir ${CMAKE_CURRENT_BINARY_DIR}/${prefix}/${name})
    add_test(NAME ${prefix}.${name}
             COMMAND sh -c "rm -rf \"$0\" && mkdir -p \"$0\" && exec \"$@\" --check --script \"${scenario}\" --data-dir \"$0\""
                     ${data_dir} ${ARGN})
    set_tests_properties(${prefix}.${name} PROPERTIES LABELS ${prefix}
                         ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endforeach()
endfunction()
