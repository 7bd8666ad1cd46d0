#pragma once
// What the controls show for the aimed object: the interact button and the instruction panel.
namespace game {

class Item;
class Pl_InteractionsManager;

// Whether the interact button is shown for `item` (none: hidden), given what the hands hold.
bool InteractButtonShown(const Item* item, const Pl_InteractionsManager* hands);
// Whether the instruction panel is shown for `item` (none: hidden).
bool InstructionShown(const Item* item, const Pl_InteractionsManager* hands);

}  // namespace game
