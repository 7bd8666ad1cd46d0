#pragma once
// The shop bag's looks, one list each, shared by the customization screen's tabs and every bag
// (a stored index means the same entry everywhere): bag colours, text colours, and stickers
// drawn here as pictures. Its model: a paper carrier bag with two cord handles, a sticker on
// each face and the shop's text under the front one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace content {

const std::vector<engine::Color>& BagColors();
const std::vector<engine::Color>& BagTextColors();
const std::vector<std::shared_ptr<const engine::Picture>>& BagStickers();

// A bag of the given size (width along x, height, depth along z; its front faces -z) standing on
// `bottomCenter`, drawn in the stored design and redrawn whenever a design is saved.
engine::GameObject& AddShoppingBag(engine::GameObject& parent, std::string name, engine::Vec3 bottomCenter,
                                   engine::Vec3 size);

}  // namespace content
