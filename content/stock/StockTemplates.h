#pragma once
// Templates of the stock and fixtures: every stand type, the delivery and furniture boxes, and
// the stock parts of the shop environment (item spawner, store room, truck, stand list).
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/ClotheDataType.h"

namespace content {

inline constexpr const char* kFurnitureFolder = "Gameplay/Furniture/";
inline constexpr const char* kGarmentBoxPath = "Gameplay/Items/Boxes/GarmentBox";
inline constexpr const char* kShoeBoxPath = "Gameplay/Items/Boxes/ShoeBox";
inline constexpr const char* kFurnitureBoxPath = "Gameplay/Items/Boxes/FurnitureBox";

// The template of a stand, decoration or fitting room: the folder followed by the type's key name.
std::string FurnitureTemplatePath(game::ClotheDataType type);

void RegisterStock();
void RegisterStands();
void RegisterBoxes();
// Adds the stock parts to the shop environment built so far (its named points).
void AddStockFixtures(engine::GameObject& environment);
// Adds the store room's buttons to the gameplay canvas.
void AddStoreRoomButtons(engine::GameObject& canvas);

}  // namespace content
