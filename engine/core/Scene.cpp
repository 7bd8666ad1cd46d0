/*
 * Maps scene names to builder functions and hands load requests to the current World, which
 * fetches the builder through Find when it carries the load out.
 */
#include "engine/core/Scene.h"

#include <map>

#include "engine/core/World.h"

namespace engine {

namespace {
std::map<std::string, SceneManager::Builder, std::less<>>& Scenes() {
  static std::map<std::string, SceneManager::Builder, std::less<>> scenes;
  return scenes;
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
  // Registering a name again replaces its builder.
  Scenes()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) { return Scenes().find(name) != Scenes().end(); }

const SceneManager::Builder* SceneManager::Find(std::string_view name) {
  auto it = Scenes().find(name);
  return it == Scenes().end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(std::string name) { World::Current().LoadScene(std::move(name)); }

const std::string& SceneManager::ActiveSceneName() { return World::Current().activeSceneName(); }

}  // namespace engine
