// Small loose props: the notes and coins laid on the change tray and the bat.
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content {

using engine::Color;
using engine::GameObject;

namespace {

void Draw(GameObject& object, engine::Mesh mesh, Color color) {
  engine::Material material;
  material.baseColor = color;
  object.AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(mesh)), material);
}

// The tray gives each piece the picture of its denomination.
void BuildNote(GameObject& root) {
  Draw(root, engine::Primitives::Box({0.15f, 0.002f, 0.07f}), Color::Hex(0xA5D6A7));
}
void BuildCoin(GameObject& root) {
  Draw(root, engine::Primitives::Cylinder(0.012f, 0.003f, 12), Color::Hex(0xFFD54F));
}

void BuildBat(GameObject& root) {
  GameObject* model = engine::World::Current().CreateObject("Model", &root.transform());
  model->transform().SetLocalPosition({0, 0.4f, 0});
  Draw(*model, engine::Primitives::Capsule(0.035f, 0.85f, 10, 3), Color::Hex(0xA1887F));
}

}  // namespace

void RegisterProps() {
  engine::Resources::Register(kCashNotePath, BuildNote);
  engine::Resources::Register(kCoinPath, BuildCoin);
  engine::Resources::Register(kBatPath, BuildBat);
}

}  // namespace content
