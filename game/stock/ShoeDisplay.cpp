/*
 * Shows one sample on a shoe rack by copying the visible parts of a shoe model, not its other
 * components. The display point's first child is the sample, so no separate record of it is kept.
 */
#include "game/stock/ShoeDisplay.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {

// A look-alike of the model: its objects with their poses, layers and renderers.
engine::GameObject* CopyModel(const engine::GameObject& source, engine::Transform& parent) {
  // Recurses through the children; whether the copy is active is left to the caller.
  engine::GameObject* copy = engine::NewObject(source.name, &parent);
  copy->layer = source.layer;
  const engine::Transform& from = source.transform();
  copy->transform().SetLocalPosition(from.localPosition());
  copy->transform().SetLocalRotation(from.localRotation());
  copy->transform().SetLocalScale(from.localScale());
  if (auto* renderer = source.GetComponent<engine::MeshRenderer>())
    copy->AddComponent<engine::MeshRenderer>(renderer->mesh, renderer->material);
  for (int i = 0; i < from.childCount(); ++i) {
    const engine::GameObject& child = from.GetChild(i)->gameObject();
    // Parts switched off in the source stay off in the copy.
    CopyModel(child, copy->transform())->SetActive(child.activeSelf());
  }
  return copy;
}

}  // namespace

engine::GameObject* ShoeDisplay::sample() const {
  if (!DisplayPoint || DisplayPoint->transform().childCount() == 0) return nullptr;
  return &DisplayPoint->transform().GetChild(0)->gameObject();
}

void ShoeDisplay::SetShoesOnDisplay(engine::GameObject& shoeItem) {
  if (!DisplayPoint || sample()) return;
  engine::GameObject* copy = CopyModel(shoeItem, DisplayPoint->transform());
  // Clears the root's pose taken from the source, so the sample sits exactly on the point; the
  // parts below keep their relative poses.
  copy->transform().SetLocalPosition({});
  copy->transform().SetLocalRotation({});
  copy->transform().SetLocalScale({1, 1, 1});
  copy->SetActive(true);
}

void ShoeDisplay::DestroyShoe() {
  if (engine::GameObject* shown = sample()) {
    shown->transform().SetParent(nullptr);  // the point is free again at once
    engine::Destroy(shown);
  }
}

}  // namespace game
