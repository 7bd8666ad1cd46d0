#pragma once
// What the page's browser test reads of the running game (the web build only): the page calls
// Module.ccall('shop_probe', 'string', ['string'], [question]) and gets JSON back.
//   "state"       {"player": [x, y, z], "view": [yaw, pitch], "cash": c, "itemsOnRacks": n,
//                 "stands": n, "shopOpen": b, "saves": {"written": n, "copying": n, "kept": n}}
//                 (player and view are null while no player is in the scene; saves counts the
//                 store's written commits, those the latest copy to the browser's storage holds
//                 and those it keeps)
//   "pose PATH"   {"at": [x, y, z], "yaw": degrees}: where a scene object stands, or null
//   "text PATH"   the text a widget shows, or null
//   "where PATH"  {"x": fx, "y": fy}: where the widget or scene object shows, as fractions of the
//                 canvas from its top left; null when it is not on screen
// Read-only: it asks, it never changes the game.
namespace engine {
class World;
}

namespace shop {

// Answers the page's questions about this world from now on.
void ExposeProbe(engine::World& world);

}  // namespace shop
