#pragma once
// Scenes are registered builders; loading one replaces every object not marked to survive.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class World;

struct SceneManager {
  using Builder = std::function<void(World&)>;
  static void Register(std::string name, Builder builder);
  static bool IsRegistered(std::string_view name);
  // Loads at the end of the current frame. An unknown name logs an error and changes nothing.
  static void LoadScene(std::string name);
  static const std::string& ActiveSceneName();
  // Used by the World when it carries out a load.
  static const Builder* Find(std::string_view name);
};

}  // namespace engine
