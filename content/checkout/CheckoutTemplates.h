#pragma once
// The till: its monitor and change tray on the shop's counter, and its controls on the gameplay
// canvases (the leave-till button, the card pad and the change panel).
namespace engine {
class GameObject;
}

namespace content {

struct CounterLayout;

// Makes the gameplay canvas's leave-counter button leave the till.
void BuildLeaveButton(engine::GameObject& button);
// Fills the card pad panel (its keys, remove and OK) and the change panel (a button per note and
// coin, reset and OK). Each component sits on the panel object, so accepting a payment hides it.
void BuildCardPad(engine::GameObject& panel);
void BuildChangePanel(engine::GameObject& panel);

// The monitor's labels and the change tray's generator on the counter the environment built.
void BuildTill(engine::GameObject& counter, const CounterLayout& layout);

}  // namespace content
