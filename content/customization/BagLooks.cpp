/*
 * Makes the lists of bag colours, text colours and sticker pictures, and builds the scene objects
 * of one bag. Each list is created on first use and then shared, so a stored index picks the same
 * look on a bag as in the customization tabs. AddShoppingBag hangs the body, handles, sticker
 * quads and label under one point, then gives a BagCustom component the parts a design changes and
 * the lists to choose from. Sticker shapes are inside-or-outside tests on a unit square with y
 * running down.
 */
#include "content/customization/BagLooks.h"

#include <algorithm>
#include <cmath>

#include "content/models/Badges.h"
#include "content/templates/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/WorldText.h"
#include "game/customization/BagCustom.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

const Color kCord = Color::Hex(0x8D6E63);

float Distance(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

std::vector<std::shared_ptr<const engine::Picture>> MakeStickers() {
  using badges::Circle;
  using badges::Layer;
  using badges::Polygon;
  using badges::StarPoints;
  const Color white = Color::Hex(0xFFFFFF);
  // Inside the curve (u² + v² - 1)³ = u²v³. At (0.5, 0.56) both u and v are 0, so the result is -1
  // and the point is filled; the lower tip is at y = 0.9, where v = -1.
  const auto heart = [](float x, float y) {
    const float u = (x - 0.5f) / 0.34f, v = (0.56f - y) / 0.34f;  // y up, centred
    const float q = u * u + v * v - 1;
    return q * q * q - u * u * v * v * v < 0;
  };
  std::vector<Layer> flower;
  for (int i = 0; i < 5; ++i) {
    // Starts at minus a quarter turn and steps by a fifth of a turn, so petal 0 is centred at
    // (0.5, 0.31), the top of the picture.
    const float a = -1.5708f + 1.2566f * static_cast<float>(i);
    flower.push_back({Circle(0.5f + 0.19f * std::cos(a), 0.5f + 0.19f * std::sin(a), 0.14f), Color::Hex(0xF06292)});
  }
  // Petals reach to 0.19 - 0.14 = 0.05 from the middle, so this disc of radius 0.1 overlaps all
  // five and follows them in the list.
  flower.push_back({Circle(0.5f, 0.5f, 0.1f), Color::Hex(0xFFD54F)});
  const auto leaf = [](float x, float y) {
    return Distance(x, y, 0.34f, 0.66f) < 0.4f && Distance(x, y, 0.66f, 0.34f) < 0.4f;
  };
  const auto vein = [](float x, float y) { return std::abs(x + y - 1) < 0.014f && x > 0.26f && x < 0.74f; };
  // A disc with a second disc cut out of its upper right, which leaves a crescent about 0.2 thick
  // at its widest.
  const auto moon = [](float x, float y) { return Distance(x, y, 0.47f, 0.5f) < 0.3f && Distance(x, y, 0.6f, 0.42f) > 0.25f; };
  // The lower part of a ring, cut at y = 0.56, which makes a smile: (0.5, 0.72) is 0.22 from the
  // centre and lies inside it.
  const auto mouth = [](float x, float y) {
    const float d = Distance(x, y, 0.5f, 0.5f);
    return y > 0.56f && d > 0.18f && d < 0.25f;
  };
  const Color dark = Color::Hex(0x3E2723);
  // A sticker's position here is its stored index, so a new one belongs at the end; inserting or
  // reordering would change the stickers of saved designs.
  return {
      badges::Draw({{Polygon(StarPoints(5, 0.42f, 0.18f)), Color::Hex(0xFFB300)}}, white),
      badges::Draw({{heart, Color::Hex(0xE53935)}}, white),
      badges::Draw(flower, white),
      badges::Draw({{Polygon(StarPoints(12, 0.42f, 0.27f)), Color::Hex(0xFFB300)},
                    {Circle(0.5f, 0.5f, 0.22f), Color::Hex(0xFFCA28)}},
                   white),
      badges::Draw({{leaf, Color::Hex(0x43A047)}, {vein, Color::Hex(0x2E7D32)}}, white),
      badges::Draw({{moon, Color::Hex(0x5C6BC0)}}, white),
      badges::Draw({{Polygon({{0.58f, 0.1f}, {0.28f, 0.55f}, {0.48f, 0.55f}, {0.4f, 0.9f}, {0.72f, 0.42f}, {0.52f, 0.42f}}),
                     Color::Hex(0xFDD835)}},
                   white),
      badges::Draw({{Circle(0.5f, 0.5f, 0.38f), Color::Hex(0xFFD54F)},
                    {Circle(0.37f, 0.4f, 0.05f), dark},
                    {Circle(0.63f, 0.4f, 0.05f), dark},
                    {mouth, dark}},
                   white),
  };
}

}  // namespace

// Entry 0 is also the colour every bag body is built with.
const std::vector<Color>& BagColors() {
  static const std::vector<Color> colors{Color::Hex(0xF5F5F5), Color::Hex(0xC8A27A), Color::Hex(0xC62828),
                                         Color::Hex(0x1A237E), Color::Hex(0x2E7D32), Color::Hex(0xFBC02D),
                                         Color::Hex(0xF48FB1), Color::Hex(0x212121)};
  return colors;
}

const std::vector<Color>& BagTextColors() {
  static const std::vector<Color> colors{Color::Hex(0x212121), Color::Hex(0xFFFFFF), Color::Hex(0xC62828),
                                         Color::Hex(0x1A237E), Color::Hex(0x2E7D32), Color::Hex(0xFFB300),
                                         Color::Hex(0xAD1457), Color::Hex(0x5D4037)};
  return colors;
}

const std::vector<std::shared_ptr<const engine::Picture>>& BagStickers() {
  static const auto stickers = MakeStickers();
  return stickers;
}

GameObject& AddShoppingBag(GameObject& parent, std::string name, Vec3 bottomCenter, Vec3 size) {
  GameObject& bag = AddPoint(parent, std::move(name), bottomCenter);
  auto* custom = bag.AddComponent<game::BagCustom>();
  GameObject& body = AddBox(bag, "Body", {}, size, BagColors()[0]);
  // BagCustom works on these very objects, so a part that a design should change has to be handed
  // over here or below.
  custom->bagMesh.Reset(body.GetComponent<engine::MeshRenderer>());
  custom->bagMeshColors = BagColors();
  custom->writeColors = BagTextColors();
  custom->stickerSprites = BagStickers();

  // Two cord handles over the top, one at each face.
  const float cord = std::max(0.006f, size.x * 0.03f), rise = size.y * 0.28f, span = size.x * 0.42f;
  // For a bag 0.34 wide the cord is 0.0102 thick; below a width of 0.2 the minimum of 0.006 takes
  // over. The top bar is span + cord wide so that it reaches the outer edges of both uprights.
  for (int face = 0; face < 2; ++face) {
    const float z = (face == 0 ? -1 : 1) * size.z * 0.3f;
    GameObject& handle = AddPoint(bag, face == 0 ? "FrontHandle" : "BackHandle", Vec3{0, size.y, z});
    AddBox(handle, "Left", {-span / 2, 0, 0}, {cord, rise, cord}, kCord);
    AddBox(handle, "Right", {span / 2, 0, 0}, {cord, rise, cord}, kCord);
    AddBox(handle, "Top", {0, rise - cord, 0}, {span + cord, cord, cord}, kCord);
  }

  // A sticker high on each face, the text under the front one.
  const float side = std::min(size.x, size.y) * 0.45f;
  for (int face = 0; face < 2; ++face) {
    const bool front = face == 0;
    // Stands 0.002 off the face, as a quad in the same plane as the body would flicker against it.
    GameObject& place = AddPoint(bag, front ? "FrontSticker" : "BackSticker",
                                 Vec3{0, size.y * 0.62f, (front ? -1 : 1) * (size.z / 2 + 0.002f)});
    // The quad is seen from -z when unturned, which suits the front; the back one needs half a
    // turn to face outwards.
    place.transform().SetLocalEulerAngles({0, front ? 0.0f : 180.0f, 0});
    engine::Material sticker;
    sticker.baseColor = Color{1, 1, 1, 0.99f};  // drawn blended: the badge is round
    auto* renderer = place.AddComponent<engine::MeshRenderer>(
        std::make_shared<const engine::Mesh>(engine::Primitives::Quad(side, side)), sticker);
    renderer->castShadows = false;
    // Front first, then back. No picture is set on the material here; the choices are in
    // stickerSprites.
    custom->stickerImgs.emplace_back(renderer);
  }
  // On a bag 0.4 high the text sits at 0.096, while the sticker's lower edge is at about 0.17, so
  // the two stay apart.
  GameObject& text = AddPoint(bag, "Text", Vec3{0, size.y * 0.24f, -(size.z / 2 + 0.003f)});
  auto* label = text.AddComponent<engine::WorldText>();
  label->size = size.y * 0.1f;
  custom->bagTexts.emplace_back(label);
  return bag;
}

}  // namespace content
