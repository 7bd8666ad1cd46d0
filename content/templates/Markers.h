#pragma once
// The tutorial's marker on an object the player is led to: hidden until the tutorial points at it.
#include "engine/core/Math.h"

namespace game {
class Item;
}

namespace content {

// Gives the item its marker, drawn `above` metres over the item's own position.
void AddTutorialMarker(game::Item& item, float above);

}  // namespace content
