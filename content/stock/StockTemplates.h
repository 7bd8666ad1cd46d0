#pragma once
// Templates of the stock and fixtures: every stand type, the delivery and furniture boxes, and
// the stock parts of the shop environment (item spawner, store room, truck, stand list).
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/ClotheDataType.h"

namespace content {

inline constexpr const char* kFurnitureFolder = "Gameplay/Furniture/";

// The template of a stand, decoration or fitting room: the folder followed by the type's key name.
std::string FurnitureTemplatePath(game::ClotheDataType type);

void RegisterStock();
void RegisterStands();

}  // namespace content
