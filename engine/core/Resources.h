#pragma once
// Templates: builders registered by resource path at start-up and copied into the scene.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

struct Template {
  std::string path;
  std::string name;  // last segment of the path: the name of every copy
  // Fills the fresh root object (components, children). Lifecycle hooks run after it returns.
  std::function<void(GameObject&)> build;
};

struct Resources {
  static void Register(std::string path, std::function<void(GameObject&)> build);
  static void Unregister(std::string_view path);
  // The template at path, or null when none is registered.
  static const Template* Load(std::string_view path);
};

// A fresh copy of the template; null when tmpl is null.
GameObject* Instantiate(const Template* tmpl, Transform* parent = nullptr);
GameObject* Instantiate(const Template* tmpl, Vec3 position, Quat rotation, Transform* parent = nullptr);

}  // namespace engine
