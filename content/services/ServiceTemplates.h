#pragma once
// Adverts, analytics and the player's consent.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace content {

void RegisterServices();
// The advert manager (kept from the first scene on) and the scene's analytics logger, which
// sends startEvent when it starts.
void AddServices(engine::World& world, std::string startEvent);
// The question asked from the very first start until answered, on the title screen.
void AddConsentPanel(engine::GameObject& canvas);
// Makes the settings' switch change the answer.
void AddConsentSwitch(engine::GameObject& host, engine::Button& button);

}  // namespace content
