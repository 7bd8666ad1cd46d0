#pragma once
// Offers a product item to the player's carry stack through its own pick, which may refuse it
// (a full pile, or garments and shoes mixed) with a message to the player.
namespace game {

class ClotheData;

// True when the carry stack took the item.
bool PickOntoStack(ClotheData& item);

}  // namespace game
