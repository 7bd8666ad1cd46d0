// Runs before the game's main: the saved game's folder is the page's IndexedDB, read back into
// memory before main opens the store (frontend/platform/PersistentSaves.cpp writes it out).
Module.arguments = (Module.arguments || []).concat(['--data-dir', '/save']);
// ?stats prints the frame time and draw calls to the console every second; ?no-shadows draws
// without the sun's shadow map (its 2048x2048 pass is most of a software GPU's frame, as in the
// browser test in CI). Nothing else of the address reaches the game.
var shopQuery = new URLSearchParams(location.search);
if (shopQuery.has('stats')) Module.arguments.push('--stats');
if (shopQuery.has('no-shadows')) Module.arguments.push('--no-shadows');
Module.preRun = (Module.preRun || []).concat(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('saved game');
  FS.syncfs(true, function (error) {
    // Without the browser's storage the game still plays, from a new save that a reload loses.
    if (error) console.error('the saved game could not be read from the browser: ' + error);
    removeRunDependency('saved game');
  });
});
// A hidden page may be frozen or closed without a further word: what the game saved goes out now.
function shopPageHidden() {
  if (document.visibilityState === 'hidden' && runtimeInitialized && Module._shop_page_hidden) Module._shop_page_hidden();
}
document.addEventListener('visibilitychange', shopPageHidden);
window.addEventListener('pagehide', function () { if (runtimeInitialized && Module._shop_page_hidden) Module._shop_page_hidden(); });
