#include "game/core/Debugger.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/events/GameFlowEvents.h"

namespace game {

void Debugger::OnEnable() { EventsManager::OnDebug.Add(this, &Debugger::DebugLog); }

void Debugger::OnDisable() { EventsManager::OnDebug.Remove(this, &Debugger::DebugLog); }

void Debugger::Start() {
  if (engine::World::Current().FindObjectsOfType<Debugger>().size() < 2) {
    engine::DontDestroyOnLoad(&gameObject());
    return;
  }
  // Stop listening now: the object only goes at the end of the frame.
  SetEnabled(false);
  engine::Destroy(&gameObject());
}

void Debugger::DebugLog(std::string_view msg) {
  if (enableDebug) engine::Log::Info("{}", msg);
}

}  // namespace game
