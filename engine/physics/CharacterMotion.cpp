#include "engine/physics/CharacterMotion.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::physics {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr float kMinMove = 1e-5f;

class Mover {
 public:
  Mover(PhysicsWorld& world, BodyId id, const CharacterMoveSettings& settings,
        const PhysicsWorld::Filter& filter)
      : world_(world), id_(id), settings_(settings), filter_(filter), position_(world.Position(id)) {
    const Shape& shape = world.GetShape(id);
    halfHeight_ = shape.height * 0.5f;
    halfCore_ = std::max(halfHeight_ - shape.radius, 0.0f);
    walkableNormalY_ = std::cos(settings.slopeLimit * kDeg2Rad);
  }

  Vec3 position() const { return position_; }
  unsigned flags() const { return flags_; }
  struct State {
    Vec3 position;
    unsigned flags;
  };
  State state() const { return {position_, flags_}; }
  void Restore(const State& s) {
    position_ = s.position;
    flags_ = s.flags;
  }
  // Contacts above this height are walls, whatever their slope: the capsule's round bottom
  // meets the edge of a high step at a walkable angle.
  void SetStepTop(float y) { stepTop_ = y; }
  float bottom() const { return position_.y - halfHeight_; }

  void Depenetrate() {
    std::vector<Contact>& contacts = contacts_;
    for (int i = 0; i < kDepenetrationIterations; ++i) {
      world_.SetPose(id_, position_, Quat::Identity());
      world_.Contacts(id_, filter_, contacts);
      const Contact* deepest = nullptr;
      for (const Contact& c : contacts)
        if (c.depth > 1e-4f && (!deepest || c.depth > deepest->depth)) deepest = &c;
      if (!deepest) return;
      position_ += deepest->normal * (deepest->depth + settings_.skinWidth * 0.5f);
    }
  }

  // Straight move up or down; returns the distance covered and the height of the touch, if any.
  float MoveVertically(float distance, float* touchY = nullptr) {
    if (std::abs(distance) < kMinMove) return 0;
    Vec3 motion{0, distance, 0};
    world_.SetPose(id_, position_, Quat::Identity());
    auto hit = world_.Sweep(id_, motion, filter_);
    if (!hit) {
      position_ += motion;
      return std::abs(distance);
    }
    Classify(*hit);
    if (touchY) *touchY = hit->point.y;
    float travelled = std::max(hit->distance - settings_.skinWidth, 0.0f);
    position_.y += distance > 0 ? travelled : -travelled;
    return travelled;
  }

  // Returns whether anything was in the way.
  bool Slide(Vec3 motion) {
    bool blocked = false;
    for (int i = 0; i < kSlideIterations && motion.Length() > kMinMove; ++i) {
      world_.SetPose(id_, position_, Quat::Identity());
      auto hit = world_.Sweep(id_, motion, filter_);
      if (!hit) {
        position_ += motion;
        return blocked;
      }
      blocked = true;
      Classify(*hit);
      Vec3 dir = motion.Normalized();
      position_ += dir * hit->distance + hit->normal * settings_.skinWidth;
      Vec3 normal = hit->normal;
      // Too steep to walk on, or too high to step onto: a wall, and walls never lift the character.
      if (normal.y < walkableNormalY_ || hit->point.y > stepTop_) {
        normal.y = 0;
        normal = normal.Normalized();
        if (normal == Vec3{}) return true;
      }
      Vec3 rest = dir * (motion.Length() - hit->distance);
      motion = rest - normal * Dot(rest, normal);
    }
    return blocked;
  }

 private:
  void Classify(const Hit& hit) {
    float y = hit.point.y - position_.y;
    if (y < -halfCore_)
      flags_ |= kCollidedBelow;
    else if (y > halfCore_)
      flags_ |= kCollidedAbove;
    else
      flags_ |= kCollidedSides;
  }

  PhysicsWorld& world_;
  BodyId id_;
  const CharacterMoveSettings& settings_;
  const PhysicsWorld::Filter& filter_;
  Vec3 position_;
  float halfHeight_ = 0;
  float halfCore_ = 0;
  float stepTop_ = 0;
  float walkableNormalY_ = 0;
  unsigned flags_ = kCollidedNone;
  std::vector<Contact> contacts_;
};

}  // namespace

CharacterMoveResult MoveCharacter(PhysicsWorld& world, BodyId capsule, Vec3 delta,
                                  const CharacterMoveSettings& settings, const PhysicsWorld::Filter& filter) {
  Mover mover(world, capsule, settings, filter);
  mover.Depenetrate();
  Vec3 horizontal{delta.x, 0, delta.z};
  float rise = std::max(delta.y, 0.0f);
  float fall = std::max(-delta.y, 0.0f);
  const float startBottom = mover.bottom();
  mover.SetStepTop(startBottom + rise + settings.stepOffset + settings.skinWidth);
  mover.MoveVertically(rise);
  const Mover::State risen = mover.state();
  auto progress = [&](const Mover::State& s) {
    return Vec3{s.position.x - risen.position.x, 0, s.position.z - risen.position.z}.Length();
  };
  auto plainMove = [&] {
    mover.Restore(risen);
    mover.Slide(horizontal);
    mover.MoveVertically(-fall);
    return mover.state();
  };
  if (horizontal.Length() <= kMinMove) {
    mover.MoveVertically(-fall);
  } else {
    // Lift by the step height, move sideways and put the lift back, so that a step no higher
    // than stepOffset is climbed. The lifted move is dropped when it lands on something higher
    // than that (an edge) or when moving without the lift gets further (a beam above the head).
    float lifted = mover.MoveVertically(settings.stepOffset);
    bool blocked = mover.Slide(horizontal);
    float landing = -1e9f;
    mover.MoveVertically(-(fall + lifted), &landing);
    const Mover::State stepped = mover.state();
    const bool tooHigh = landing > startBottom + rise + settings.stepOffset + settings.skinWidth;
    if (lifted > 0 && (blocked || tooHigh)) {
      const Mover::State plain = plainMove();
      if (!tooHigh && progress(plain) <= progress(stepped) + kMinMove) mover.Restore(stepped);
    }
  }
  world.SetPose(capsule, mover.position(), Quat::Identity());
  return {mover.position(), mover.flags()};
}

}  // namespace engine::physics
