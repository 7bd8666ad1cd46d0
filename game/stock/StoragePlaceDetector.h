#pragma once
// The placement check of a carried stand: keeps it at a fixed world orientation while the player
// turns, turns it in 90-degree steps, and tells whether anything overlaps its footprint (the
// trigger volume on this object). Enabled only while its stand is carried, so a standing stand
// costs nothing.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Highlight.h"

namespace engine {
class Collider;
}

namespace game {

class StorageItem;

class StoragePlaceDetector : public engine::Component {
 public:
  static constexpr float kRotationStep = 90;

  engine::Vec3 worldRotation;  // Euler degrees while carried; kept from one carry to the next
  engine::Color goodColor = engine::Color::Hex(0x4CAF50);
  engine::Color badColor = engine::Color::Hex(0xE53935);
  engine::Handle<engine::GameObject> boundaryLine;  // footprint outline shown while carried
  engine::Handle<engine::GameObject> storageTrans;  // the carried stand
  engine::Handle<engine::Highlight> highlighter;
  bool isActive = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  static bool Blocks(const engine::Collider& other);

  void SetData(bool activeStatus, StorageItem& storageItem);
  void RotateStorage(bool isRight);
  void UpdateHighlighter(bool enable);

 private:
  engine::Collider* footprint() const;
};

}  // namespace game
