#pragma once
// One shopping bag of the shop drawn in the stored design: its body in the bag colour, the
// sticker on its sticker places and the text, in the text colour, on its text places. It
// redraws whenever it is enabled and when a design is saved.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/WorldText.h"

namespace game {

class BagCustom : public engine::Component {
 public:
  std::vector<engine::Handle<engine::MeshRenderer>> stickerImgs;
  std::vector<std::shared_ptr<const engine::Picture>> stickerSprites;  // in the sticker tab's order
  engine::Handle<engine::MeshRenderer> bagMesh;
  std::vector<engine::Color> bagMeshColors;  // in the paint tab's order
  std::vector<engine::Handle<engine::WorldText>> bagTexts;
  std::vector<engine::Color> writeColors;  // in the write tab's order

  void OnEnable() override;
  void OnDisable() override;

  void Redraw();
};

}  // namespace game
