/*
 * Keeps a map from resource path to template and builds live objects from its entries: Instantiate
 * creates the root in the current World and runs the builder between BeginConstruction and
 * EndConstruction, so nothing activates half built.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/World.h"

namespace engine {

namespace {
std::map<std::string, Template, std::less<>>& Templates() {
  static std::map<std::string, Template, std::less<>> templates;
  return templates;
}
}  // namespace

void Resources::Register(std::string path, std::function<void(GameObject&)> build) {
  auto slash = path.rfind('/');
  // "ui/Button" gives "Button"; a path without a slash is its own name.
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  Template t{path, std::move(name), std::move(build)};
  Templates()[std::move(path)] = std::move(t);
}

void Resources::Unregister(std::string_view path) {
  auto it = Templates().find(path);
  if (it != Templates().end()) Templates().erase(it);
}

const Template* Resources::Load(std::string_view path) {
  auto it = Templates().find(path);
  // Map nodes never move, so the pointer stays good until this path is unregistered.
  return it == Templates().end() ? nullptr : &it->second;
}

GameObject* Instantiate(const Template* tmpl, Transform* parent) {
  if (!tmpl) return nullptr;
  World& world = World::Current();
  world.BeginConstruction();
  GameObject* root = world.CreateObject(tmpl->name, parent);
  if (tmpl->build) tmpl->build(*root);
  world.EndConstruction();
  return root;
}

GameObject* Instantiate(const Template* tmpl, Vec3 position, Quat rotation, Transform* parent) {
  if (!tmpl) return nullptr;
  World& world = World::Current();
  world.BeginConstruction();
  GameObject* root = world.CreateObject(tmpl->name, parent);
  if (tmpl->build) tmpl->build(*root);
  // Placed before construction ends, so the lifecycle hooks already see the final position.
  root->transform().SetPositionAndRotation(position, rotation);
  world.EndConstruction();
  return root;
}

}  // namespace engine
