/*
 * Answers a web page's questions about the running game as JSON text. ExposeProbe stores the world
 * to ask about, and shop_probe picks a helper by the question's first word and passes it the rest
 * as an object path. The helpers look things up afresh on each call, so an answer describes the
 * moment of asking. Outside the web build only an empty ExposeProbe remains.
 */
#include "app/shop/WebProbe.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/shop-sim/ScriptCounts.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "frontend/platform/PersistentSaves.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/DB.h"
#include "game/player/Pl_Controller.h"
#include "game/premises/OpClShopItem.h"

namespace shop {

namespace {

// Borrowed, not owned. While it is null, shop_probe answers null to every question.
engine::World* probed = nullptr;

// A point in the screen's pixels (from the bottom left) as fractions of the canvas from the top left.
nlohmann::json Fraction(engine::Vec2 pixels) {
  const float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
  if (pixels.x < 0 || pixels.y < 0 || pixels.x > width || pixels.y > height) return nullptr;
  // Y is flipped because pixels count upwards and the page counts down: on a 1280x720 screen,
  // pixel (320, 540) gives x 0.25 and y 0.25.
  return {{"x", pixels.x / width}, {"y", 1 - pixels.y / height}};
}

nlohmann::json State(engine::World& world) {
  nlohmann::json state;
  state["cash"] = game::DB::Cash();
  state["itemsOnRacks"] = sim::FindCountableKind("ItemOnRack")(world);
  state["stands"] = sim::FindCountableKind("Storage")(world);
  const auto* sign = world.FindObjectOfType<game::OpClShopItem>();
  // A scene without the sign reads as a closed shop.
  state["shopOpen"] = sign && sign->isShopOpen;
  state["saves"] = {{"written", engine::Prefs().saveStatus().writtenCommits},
                    {"copying", frontend::CopyingSaveCommits()},
                    {"kept", frontend::KeptSaveCommits()}};
  // Set first so that both keys exist in the answer even without a player or its camera.
  state["player"] = nullptr;
  state["view"] = nullptr;
  if (const auto* player = world.FindObjectOfType<game::Pl_Controller>(); player && player->camera) {
    const engine::Vec3 at = player->transform().position();
    const engine::Vec3 forward = player->camera->transform().forward();
    state["player"] = {at.x, at.y, at.z};
    // Yaw is measured from +z towards +x, so looking along +x gives 90 degrees. Pitch is positive
    // when looking up.
    state["view"] = {std::atan2(forward.x, forward.z) * engine::kRad2Deg,
                     std::atan2(forward.y, std::hypot(forward.x, forward.z)) * engine::kRad2Deg};
  }
  return state;
}

nlohmann::json Where(engine::World& world, const std::string& path) {
  engine::UiDriver driver(world);
  const engine::GameObject* object = driver.Find(path);
  if (!object) return nullptr;
  // A RectTransform marks a widget, whose centre is already in screen pixels; other objects are
  // projected through the main camera.
  if (object->GetComponent<engine::RectTransform>()) {
    engine::Vec2 centre;
    return driver.CenterOf(path, centre) ? Fraction(centre) : nullptr;
  }
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  const engine::Vec3 screen = camera->WorldToScreenPoint(sim::ScriptPlayer::AimPoint(*object));
  // A point behind the camera can still project to coordinates within the screen, so depth is
  // tested before the position counts.
  return screen.z > 0 ? Fraction({screen.x, screen.y}) : nullptr;
}

nlohmann::json PoseOf(engine::World& world, const std::string& path) {
  const engine::GameObject* object = engine::UiDriver(world).Find(path);
  if (!object) return nullptr;
  const engine::Vec3 at = object->transform().position();
  return {{"at", {at.x, at.y, at.z}}, {"yaw", object->transform().eulerAngles().y}};
}

nlohmann::json TextOf(engine::World& world, const std::string& path) {
  const engine::GameObject* object = engine::UiDriver(world).Find(path);
  const auto* text = object ? object->GetComponentInChildren<engine::Text>() : nullptr;
  // A missing object and one without a Text both give null, while a blank Text gives an empty
  // string.
  return text ? nlohmann::json(text->text()) : nlohmann::json(nullptr);
}

}  // namespace

void ExposeProbe(engine::World& world) { probed = &world; }

}  // namespace shop

// C linkage and the keepalive mark preserve the plain name for the page to call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* shop_probe(const char* question) {
  // Static so that the returned pointer outlives the call; the next question overwrites the text.
  static std::string answer;
  const std::string asked = question ? question : "";
  nlohmann::json reply = nullptr;
  // Unknown questions match no branch and yield null. The substr offsets are the prefix lengths,
  // space included: "where " is 6 characters.
  if (shop::probed && asked == "state")
    reply = shop::State(*shop::probed);
  else if (shop::probed && asked.rfind("where ", 0) == 0)
    reply = shop::Where(*shop::probed, asked.substr(6));
  else if (shop::probed && asked.rfind("pose ", 0) == 0)
    reply = shop::PoseOf(*shop::probed, asked.substr(5));
  else if (shop::probed && asked.rfind("text ", 0) == 0)
    reply = shop::TextOf(*shop::probed, asked.substr(5));
  answer = reply.dump();
  return answer.c_str();
}

#else

namespace shop {

// Lets main call it in any build without a condition.
void ExposeProbe(engine::World&) {}

}  // namespace shop

#endif
