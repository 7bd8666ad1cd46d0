# The web build (emscripten, from scripts/web.sh): the page `shop` in build/web/site with its data
# package, and `shop-sim` for node, which reads the real disk. Only the executables differ from the
# desktop build; the sources are the same.
if(SHOP_BUILD_TESTS OR SHOP_BUILD_BENCH)
  message(FATAL_ERROR "the web build has no unit tests or benchmarks: configure it with scripts/web.sh")
endif()
# The data loader reports a malformed file by catching the JSON library's exceptions.
target_compile_options(shop_options INTERFACE -fexceptions)
target_link_options(shop_options INTERFACE -fexceptions -sALLOW_MEMORY_GROWTH=1)
# This clang has only the experimental coroutines (engine::coro names them) and says so in every
# file using them; CI builds with -Werror.
target_compile_options(shop_options INTERFACE -Wno-deprecated-experimental-coroutine)

# The fonts the page carries, where the game looks for them: the first of each of FontStack's
# slots found on the building machine.
set(shop_web_fonts
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
    /usr/share/fonts/truetype/noto/NotoSansArabicUI-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansThaiUI-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansDevanagariUI-Regular.ttf)

# Called from app/: the two executables' web link options and the page around `shop`.
function(shop_web_executables)
  set(page ${PROJECT_SOURCE_DIR}/app/shop/web)
  set(site ${CMAKE_BINARY_DIR}/site)
  set_target_properties(shop PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})
  # SHELL: keeps the repeated option whole (CMake folds repeated link options).
  set(data "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content/data@${PROJECT_SOURCE_DIR}/content/data")
  foreach(font ${shop_web_fonts})
    if(EXISTS ${font})
      list(APPEND data "SHELL:--preload-file ${font}@${font}")
    else()
      message(WARNING "the page carries no ${font}: its characters fall back to the other fonts")
    endif()
  endforeach()
  target_link_options(shop PRIVATE
    -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sINITIAL_MEMORY=134217728
    -sEXPORTED_RUNTIME_METHODS=ccall -lidbfs.js "SHELL:--pre-js ${page}/shop-pre.js" ${data}
    # SDL's audio starts its context after the first tap (the browsers' rule) with these; read
    # from a file, as their names' dollar signs do not survive CMake's and ninja's quoting.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page}/library-functions.json)
  set_property(TARGET shop APPEND PROPERTY LINK_DEPENDS ${page}/shop-pre.js)
  add_custom_command(TARGET shop POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page}/index.html ${page}/icon.svg ${site})

  target_link_options(shop-sim PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
endfunction()
