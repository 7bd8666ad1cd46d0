/*
 * Flattens the live objects under an item spawner into plain values, so a snapshot stays usable
 * after the scene it came from is gone. The comparison then walks two such lists index by index,
 * which makes order part of the check: equal pieces found in a different order fail. Take one list
 * before the save and the other once the reloaded shop has built its objects, then pass both with
 * a label for the failure text.
 */
#pragma once
// The shop floor as a list of pieces (stands, what lies on each rack, loose items, boxes), in the
// order the save writes them, to compare a shop before a save with the shop after its reload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/core/ClotheDataType.h"
#include "game/stock/ClothBox.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/ClotheData.h"
#include "game/stock/FurnitureBox.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/Storage.h"

namespace testing_support {

// The fields shift meaning with the kind: a rack stores its scale in position, and racks and
// furniture boxes keep the default rotation, so their turn is not compared.
struct ShopPiece {
  std::string kind;
  game::ClotheDataType type = game::ClotheDataType::None;
  int count = 0;
  engine::Vec3 position;
  engine::Quat rotation;
};

inline std::vector<ShopPiece> SnapshotShop(const game::ItemSpawner& spawner) {
  std::vector<ShopPiece> pieces;
  if (spawner.storageParent)
    for (game::Storage* stand : spawner.storageParent->GetComponentsInChildren<game::Storage>(true)) {
      pieces.push_back({"stand", stand->productType, 0, stand->transform().position(), stand->transform().rotation()});
      // Racks follow their own stand and empty ones are left out: a stand whose racks hold 4, 0
      // and 2 items adds three pieces, the stand itself, then racks with counts 4 and 2.
      for (const auto& rack : stand->HangerContainers)
        if (rack && rack->GetTotalItemCount() > 0)
          pieces.push_back({"rack", rack->clotheType, rack->GetTotalItemCount(), rack->GetScale(), {}});
    }
  if (spawner.clotheDataParent)
    for (game::ClotheData* item : spawner.clotheDataParent->GetComponentsInChildren<game::ClotheData>())
      pieces.push_back({"loose", item->ClotheDataType, 1, item->transform().position(), item->transform().rotation()});
  // A box that holds no items adds no piece, so it may differ between the two snapshots unnoticed.
  for (const auto& box : spawner.SpawnedBoxes)
    if (box && box->spawner->GetItemCount() > 0)
      pieces.push_back({"box", box->productType, box->spawner->GetItemCount(), box->transform().position(),
                        box->transform().rotation()});
  for (const auto& box : spawner.SpawnedFurnitureBoxes)
    if (box) pieces.push_back({"furniture box", box->productType, 1, box->transform().position(), {}});
  return pieces;
}

// Type, place and count alike; places within 1 mm and turns within 0.1 degrees.
inline void ExpectSameShop(const std::vector<ShopPiece>& before, const std::vector<ShopPiece>& after,
                           const std::string& where) {
  // A fatal check, because the loop indexes both lists by the size of the first. It leaves only
  // this function; the calling test goes on.
  ASSERT_EQ(before.size(), after.size()) << where;
  for (size_t i = 0; i < before.size(); ++i) {
    const ShopPiece& a = before[i];
    const ShopPiece& b = after[i];
    const std::string what = where + ": " + a.kind + " " + std::to_string(i);
    EXPECT_EQ(a.kind, b.kind) << what;
    EXPECT_EQ(a.type, b.type) << what;
    EXPECT_EQ(a.count, b.count) << what;
    EXPECT_LT(engine::Distance(a.position, b.position), 0.001f) << what << " " << a.position.x << "," << a.position.y << "," << a.position.z << " vs " << b.position.x << "," << b.position.y << "," << b.position.z;
    EXPECT_LT(engine::Quat::Angle(a.rotation, b.rotation), 0.1f) << what;
  }
}

}  // namespace testing_support
