#include "app/shop-sim/ScriptPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_InteractionsDetector.h"
#include "game/stock/Item.h"

namespace sim {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kLookTolerance = 0.5f;  // degrees
constexpr int kMaxSwipes = 16;
constexpr float kProbeSwipe = 40;  // pixels of the first swipe, before the pad's gain is known
constexpr float kMaxSwipe = 400;   // pixels a finger moves in one swipe at most
constexpr float kCornerReached = 0.25f;
// A path that stops short (the object stands on an obstacle) still counts within this reach.
constexpr float kNearEnough = 2.0f;
constexpr float kWaypointReached = 0.8f;
constexpr float kSlowestWalk = 0.5f;  // metres per second, for the time allowed
constexpr float kStuckSeconds = 1.5f;
constexpr int kMaxStepsAside = 6;           // round a person standing in the way
constexpr float kStepAsideSeconds = 0.6f;
constexpr float kProgress = 0.05f;  // metres of progress that reset the stuck timer
constexpr float kAimSeconds = 0.5f;
constexpr float kSampleDistance = 4;  // how far from the object a walkable point is looked for

// Held by handle: the game may destroy the player between two frames of an action.
struct PlayerParts {
  engine::Handle<game::Pl_Controller> controller;
  engine::Handle<engine::GameObject> camera;

  bool Find(engine::World& world, std::string& error) {
    controller.Reset(world.FindObjectOfType<game::Pl_Controller>());
    camera = controller ? controller->camera : nullptr;
    error = !controller ? "no player in the scene" : !camera ? "the player has no camera" : "";
    return error.empty();
  }
  bool Gone(std::string& error) {
    if (controller && camera) return false;
    error = "the player was removed from the scene";
    return true;
  }
  engine::Transform& body() { return controller->transform(); }
  engine::Transform& view() { return camera->transform(); }
};

struct Angles {
  float yaw = 0, pitch = 0;  // degrees; yaw about +Y from +Z, pitch up positive
};

Angles AnglesOf(Vec3 direction) {
  return {std::atan2(direction.x, direction.z) * engine::kRad2Deg,
          std::atan2(direction.y, std::hypot(direction.x, direction.z)) * engine::kRad2Deg};
}

float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

float SwipeFor(float error, float gain) {
  if (std::abs(error) < kLookTolerance) return 0;
  const float pixels = gain != 0 ? error / gain : std::copysign(kProbeSwipe, error);
  return std::clamp(pixels, -kMaxSwipe, kMaxSwipe);
}

std::string At(const engine::GameObject& object) {
  const Vec3 p = object.transform().position();
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
}

}  // namespace

std::string ObjectPath(const engine::GameObject& object) {
  std::string path = object.name;
  for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject().name + "/" + path;
  return path;
}

Vec3 ScriptPlayer::AimPoint(const engine::GameObject& target) {
  // The crosshair's ray finds solid colliders and taps find trigger ones (tap targets): the
  // object's own shape is what to aim at, a solid one first.
  const engine::Collider* shape = nullptr;
  for (const engine::Collider* collider : target.GetComponents<engine::Collider>())
    if (collider->isActiveAndEnabled() && (!shape || (shape->isTrigger() && !collider->isTrigger())))
      shape = collider;
  if (shape) return target.transform().TransformPoint(shape->center());
  auto renderers = target.GetComponentsInChildren<engine::MeshRenderer>();
  if (renderers.empty()) return target.transform().position();
  engine::Bounds all = renderers.front()->worldBounds();
  for (const engine::MeshRenderer* r : renderers) {
    const engine::Bounds& b = r->worldBounds();
    all.min = {std::min(all.min.x, b.min.x), std::min(all.min.y, b.min.y), std::min(all.min.z, b.min.z)};
    all.max = {std::max(all.max.x, b.max.x), std::max(all.max.y, b.max.y), std::max(all.max.z, b.max.z)};
  }
  return all.center();
}

bool ScriptPlayer::LookAt(engine::GameObject& target, std::string& error) {
  PlayerParts player;
  if (!player.Find(world_, error)) return false;
  const Vec3 point = AimPoint(target);
  const std::string name = target.name;  // the target may go while the view turns
  // Degrees the view turns per pixel of swipe, learnt from the swipes themselves, so the pad's
  // sensitivity and the canvas scale need not be known.
  float yawGain = 0, pitchGain = 0;
  for (int swipe = 0; swipe < kMaxSwipes; ++swipe) {
    const Angles now = AnglesOf(player.view().forward());
    const Angles wanted = AnglesOf(point - player.view().position());
    const float yawError = engine::DeltaAngle(now.yaw, wanted.yaw);
    float pitchError = wanted.pitch - now.pitch;
    // The view cannot pitch past its clamp: the rest of the error is not the pad's to fix.
    const float clamp = player.controller->rotClampValue, pitch = player.controller->rotation;
    if ((pitch >= clamp - 0.01f && pitchError > 0) || (pitch <= -clamp + 0.01f && pitchError < 0))
      pitchError = 0;
    const Vec2 pixels{SwipeFor(yawError, yawGain), SwipeFor(pitchError, pitchGain)};
    if (pixels.x == 0 && pixels.y == 0) return true;
    if (!driver_.MoveTouchpad(pixels, game::Pl_Controller::kTouchpad)) {
      error = "no live touchpad to look with";
      return false;
    }
    if (player.Gone(error)) return false;
    const Angles after = AnglesOf(player.view().forward());
    const float turned = engine::DeltaAngle(now.yaw, after.yaw), pitched = after.pitch - now.pitch;
    if (std::abs(turned) < 1e-3f && std::abs(pitched) < 1e-3f) {
      Vec2 pad;
      const engine::GameObject* cover =
          driver_.CenterOf(game::Pl_Controller::kTouchpad, pad) ? driver_.ui().SceneBlockerAt(pad) : nullptr;
      error = cover ? "the view did not turn when the touchpad was swiped (" + ObjectPath(*cover) + " covers it)"
                    : "the view did not turn when the touchpad was swiped (the player is not controllable)";
      return false;
    }
    if (pixels.x != 0 && std::abs(turned) > 1e-3f) yawGain = turned / pixels.x;
    if (pixels.y != 0 && std::abs(pitched) > 1e-3f) pitchGain = pitched / pixels.y;
  }
  const Angles now = AnglesOf(player.view().forward());
  const Angles wanted = AnglesOf(point - player.view().position());
  error = fmt::format("could not turn to face \"{}\": still {:.1f} degrees off", name,
                      std::abs(engine::DeltaAngle(now.yaw, wanted.yaw)) + std::abs(wanted.pitch - now.pitch));
  return false;
}

bool ScriptPlayer::TapInScene(engine::GameObject& target, std::string& error) {
  return PressInScene(target, 1, "tap", error);
}

bool ScriptPlayer::HoldInScene(engine::GameObject& target, float seconds, std::string& error) {
  return PressInScene(target, std::max(1, static_cast<int>(std::lround(seconds / frame_))), "hold", error);
}

bool ScriptPlayer::PressInScene(engine::GameObject& target, int frames, const char* press, std::string& error) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    error = "no camera shows the scene";
    return false;
  }
  // A finger taps a part of the object that shows: points across its box until the camera's ray
  // through one meets the object first among the objects of its layer, as tap targets are cast.
  std::vector<Vec3> points{AimPoint(target)};
  if (const auto* box = target.GetComponent<engine::BoxCollider>())
    for (float fx : {-0.3f, 0.0f, 0.3f})
      for (float fy : {0.3f, 0.0f, -0.3f})
        for (float fz : {-0.3f, 0.0f, 0.3f})
          points.push_back(
              target.transform().TransformPoint(box->center() + Scale(box->size(), {fx, fy, fz})));
  const engine::GameObject* inFront = nullptr;
  for (const Vec3& point : points) {
    const Vec3 screen = camera->WorldToScreenPoint(point);
    if (screen.z <= 0 || screen.x < 0 || screen.y < 0 ||
        screen.x >= static_cast<float>(engine::Screen::width()) ||
        screen.y >= static_cast<float>(engine::Screen::height()))
      continue;
    const Vec2 pixels{screen.x, screen.y};
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(pixels), engine::Physics::kInfinity,
                                              1u << target.layer, /*queryTriggers=*/true);
    const engine::GameObject* first = hit ? &hit->collider->gameObject() : nullptr;
    if (first && first != &target) {
      if (!inFront) inFront = first;
      continue;
    }
    // A panel over the object takes the press as a finger's, and the object gets nothing.
    driver_.ui().UpdateLayout();
    if (const engine::GameObject* blocker = driver_.ui().SceneBlockerAt(pixels)) {
      error = fmt::format("the {} on \"{}\" was swallowed by \"{}\" over it", press, target.name,
                          ObjectPath(*blocker));
      return false;
    }
    driver_.PressAt(pixels, frames);
    return true;
  }
  error = inFront ? fmt::format("\"{}\" is hidden behind \"{}\"", target.name, inFront->name)
                  : fmt::format("\"{}\" is not in view", target.name);
  return false;
}

bool ScriptPlayer::WalkToPoint(Vec3 point, float stopDistance, std::string& error) {
  if (!marker_) marker_.Reset(world_.CreateObject("WalkTarget"));
  marker_->transform().SetPosition(point);
  return WalkTo(*marker_, stopDistance, error);
}

bool ScriptPlayer::WalkTo(engine::GameObject& target, float stopDistance, std::string& error) {
  if (detour_) {
    PlayerParts player;
    if (!player.Find(world_, error)) return false;
    if (!waypoint_) waypoint_.Reset(world_.CreateObject("WalkWaypoint"));
    const engine::Handle<engine::GameObject> goal(&target);
    for (const Vec3& point : detour_(player.body().position(), target.transform().position())) {
      waypoint_->transform().SetPosition(point);
      if (!Walk(*waypoint_, kWaypointReached, error)) return false;
      if (!goal) {
        error = "\"" + target.name + "\" was removed from the scene";
        return false;
      }
    }
  }
  return Walk(target, stopDistance, error);
}

bool ScriptPlayer::Walk(engine::GameObject& target, float stopDistance, std::string& error) {
  PlayerParts player;
  if (!player.Find(world_, error)) return false;
  const Vec3 goal = target.transform().position();
  const std::string name = target.name;  // the target may go while the player walks
  if (Flat(player.body().position(), goal) <= stopDistance) return true;
  engine::nav::NavPath path;
  // The mesh knows walls and fixtures, not people: it is asked again after each step aside.
  auto plan = [&] {
    path = engine::NavMesh::CalculatePath(player.body().position(), goal);
    // An object inside an obstacle is reached at the walkable point nearest to it.
    if (path.status == engine::nav::PathStatus::Invalid)
      if (auto nearest = engine::NavMesh::SamplePosition(goal, kSampleDistance))
        path = engine::NavMesh::CalculatePath(player.body().position(), *nearest);
    return path.status != engine::nav::PathStatus::Invalid && !path.corners.empty();
  };
  if (!plan()) {
    error = fmt::format("no path on the navigation mesh to \"{}\"", name);
    return false;
  }

  const float frame = frame_;
  const int stuckFrames = static_cast<int>(kStuckSeconds / frame);
  const int stepAsideFrames = static_cast<int>(kStepAsideSeconds / frame);
  const int frameLimit = static_cast<int>((path.Length() / kSlowestWalk + 5) / frame) +
                         kMaxStepsAside * (stuckFrames + stepAsideFrames);
  size_t corner = 1;  // the first corner is where the player stands
  float best = INFINITY;
  int sinceProgress = 0, stepsAside = 0;
  bool walked = false;
  auto finish = [&](bool ok) {
    if (walked) driver_.Release(game::Pl_Controller::kJoystick);
    return ok;
  };
  // The joystick pushes relative to where the body faces; setting it steps a frame.
  auto push = [&](Vec3 toward) {
    const Vec2 stick{Dot(toward, player.body().right()), Dot(toward, player.body().forward())};
    if (!driver_.SetJoystick(stick.Normalized(), game::Pl_Controller::kJoystick)) return false;
    walked = true;
    return true;
  };
  for (int f = 0; f < frameLimit; ++f) {
    if (player.Gone(error)) return finish(false);
    const Vec3 at = player.body().position();
    if (Flat(at, goal) <= stopDistance) return finish(true);
    while (corner < path.corners.size() && Flat(at, path.corners[corner]) < kCornerReached) {
      ++corner;
      best = INFINITY;
    }
    if (corner >= path.corners.size()) {
      if (Flat(at, goal) <= std::max(stopDistance, kNearEnough)) return finish(true);
      error = fmt::format("the path to \"{}\" ends {:.1f} m from it", name, Flat(at, goal));
      return finish(false);
    }
    const Vec3 next = path.corners[corner];
    const Vec3 toward = Vec3{next.x - at.x, 0, next.z - at.z}.Normalized();
    const float distance = Flat(at, next);
    if (distance < best - kProgress) {
      best = distance;
      sinceProgress = 0;
    } else if (++sinceProgress > stuckFrames) {
      // Someone stands in the way: step aside, to the right first, then the left, and go on.
      if (stepsAside == kMaxStepsAside) {
        error = fmt::format("stuck at ({:.1f}, {:.1f}) on the way to \"{}\", {:.1f} m from it", at.x, at.z,
                            name, Flat(at, goal));
        return finish(false);
      }
      const float side = stepsAside++ % 2 == 0 ? 1.0f : -1.0f;
      const Vec3 aside{toward.z * side, 0, -toward.x * side};
      for (int a = 0; a < stepAsideFrames; ++a, ++f) {
        if (player.Gone(error)) return finish(false);
        if (!push(aside - toward * 0.5f)) break;  // a frame each
      }
      if (!plan()) {
        error = fmt::format("no path on the navigation mesh to \"{}\" after stepping aside", name);
        return finish(false);
      }
      corner = 1;
      best = INFINITY;
      sinceProgress = 0;
      continue;
    }
    if (!push(toward)) {  // steps the frame
      error = "no live joystick to walk with";
      return finish(false);
    }
  }
  if (!player.Gone(error))
    error = fmt::format("did not reach \"{}\" in time ({:.1f} m from it)", name,
                        Flat(player.body().position(), goal));
  return finish(false);
}

engine::GameObject* ScriptPlayer::Aimed() const {
  const auto* detector = world_.FindObjectOfType<game::Pl_InteractionsDetector>();
  return detector && detector->interactionObject ? &detector->interactionObject->gameObject() : nullptr;
}

bool ScriptPlayer::Aim(engine::GameObject& target, std::string& error) {
  if (!LookAt(target, error)) return false;
  engine::Handle<game::Pl_InteractionsDetector> detector(
      world_.FindObjectOfType<game::Pl_InteractionsDetector>());
  if (!detector) {
    error = "the player has no interactions detector";
    return false;
  }
  const engine::Handle<engine::GameObject> wanted(&target);
  const std::string name = target.name;
  auto aimed = [&]() -> engine::GameObject* {
    return detector && detector->interactionObject ? &detector->interactionObject->gameObject() : nullptr;
  };
  const int frames = static_cast<int>(kAimSeconds / frame_);
  for (int f = 0; f <= frames && wanted; ++f) {
    const engine::GameObject* now = aimed();
    if (now && (now == wanted.get() || now->transform().IsChildOf(wanted->transform()))) return true;
    if (f < frames) driver_.Step();
  }
  const engine::GameObject* other = aimed();
  if (!wanted)
    error = "\"" + name + "\" was removed from the scene";
  else if (!other)
    error = fmt::format("aimed at nothing instead of \"{}\"", name);
  else if (other->name == name)  // two of a kind: where each lies tells them apart
    error = fmt::format("aimed at the \"{}\" at {} instead of the one at {}", name, At(*other), At(*wanted));
  else
    error = fmt::format("aimed at \"{}\" instead of \"{}\"", other->name, name);
  return false;
}

}  // namespace sim
