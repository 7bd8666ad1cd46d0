#pragma once
// The notes and coins the player hands back as change, with the pictures shown on the change
// panel's buttons and on the tray. A denomination's id is its index among the notes or among the
// coins.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"

namespace content {

struct Denomination {
  float amount;
  std::string_view caption;
  unsigned color;  // 0xRRGGBB of its picture
};

std::span<const Denomination> Notes();
std::span<const Denomination> Coins();
// One picture per note (a bordered bill) or coin (a rimmed disc), in the order above.
const std::vector<std::shared_ptr<const engine::Picture>>& NotePictures();
const std::vector<std::shared_ptr<const engine::Picture>>& CoinPictures();

}  // namespace content
