#pragma once
// The till: its monitor and change tray on the shop's counter, and the card pad and change panel
// filled into the gameplay canvases' payment panels.
namespace engine {
class GameObject;
}

namespace content {

struct CounterLayout;

// Fills the card pad panel (its keys, remove and OK) and the change panel (a button per note and
// coin, reset and OK). Each component sits on the panel object, so accepting a payment hides it.
void BuildCardPad(engine::GameObject& panel);
void BuildChangePanel(engine::GameObject& panel);

// The monitor's labels and the change tray's generator on the counter the environment built.
void BuildTill(engine::GameObject& counter, const CounterLayout& layout);

}  // namespace content
