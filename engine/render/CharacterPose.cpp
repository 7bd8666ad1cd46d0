/*
 * Poses characters procedurally from what their animators report. Read turns parameters and
 * states, or plain ground movement, into Inputs; Pose makes these into target weights, and the
 * weights stored in the rig ease toward them. The weighted poses are summed as Euler offsets in
 * one LimbPose and written over the rest pose. Hand goals come after that, because Reach blends
 * from the rotations just written. Clock, walk phase, weights and looked-up indices live in the
 * rig between frames.
 */
#include "engine/render/CharacterPose.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/render/CharacterRig.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kBlendRate = 8;  // per second: a pose comes in or goes out in about a third of a second
constexpr float kFallSeconds = 0.45f;

// The poses blended in by their smoothed weights.
enum Blend : size_t {
  // kWait0 to kWait4 must stay consecutive and in order, since Pose finds a waiting pose by adding
  // the wait type to kWait0.
  kWalk,
  kSneak,
  kShop,
  kWait0,
  kWait1,
  kWait2,
  kWait3,
  kWait4,
  kPay,
  kCarry,
  kAngry,
  kBlends
};

// Euler offsets from the rest pose (degrees; +X swings a hanging limb back and tips an upright
// one forward, +Z rolls a limb toward +X) and the hips' shift (metres).
struct LimbPose {
  std::array<Vec3, kLimbCount> euler{};
  Vec3 hips;
  // Poses mix by summing angles, not by blending rotations: two poses at weight 0.5 asking for -40
  // and -20 degrees give -30.
  void Add(Limb limb, Vec3 e, float w) { euler[static_cast<size_t>(limb)] += e * w; }
  // Both arms, the left one's roll mirrored.
  void Arms(Vec3 upper, Vec3 lower, float w) {
    Add(Limb::UpperArmLeft, upper, w);
    Add(Limb::UpperArmRight, {upper.x, -upper.y, -upper.z}, w);
    Add(Limb::LowerArmLeft, lower, w);
    Add(Limb::LowerArmRight, {lower.x, -lower.y, -lower.z}, w);
  }
};

struct Inputs {
  bool walking = false, sneaking = false, shopping = false, waiting = false, paying = false;
  int waitType = 0;
  float carry = 0, speed = 0;
  bool angry = false;
  float fallSeconds = -1;               // seconds into the fall, or -1
  float throwTime = -1, grabTime = -1;  // normalized time of the one-shot swings, or -1
};

Quat FromTo(Vec3 from, Vec3 to) {
  from = from.Normalized();
  to = to.Normalized();
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
  const float d = std::clamp(Dot(from, to), -1.0f, 1.0f);
  if (d > 0.99999f) return Quat::Identity();
  Vec3 axis = Cross(from, to);
  // Opposite directions leave the cross product near zero, so a perpendicular axis is made
  // instead, using whichever of Right or Up is not close to parallel with from.
  if (axis.SqrLength() < 1e-10f)
    axis = std::fabs(from.x) < 0.9f ? Cross(from, Vec3::Right()) : Cross(from, Vec3::Up());
  return Quat::AngleAxis(std::acos(d) * (180 / kPi), axis);
}

// Exponential easing, so the result does not depend on the frame rate and a long frame cannot
// overshoot. At 1/60 s a step closes about 12% of the gap; a third of a second closes about 93%.
float Smooth(float value, float target, float dt) {
  return value + (target - value) * (1 - std::exp(-dt * kBlendRate));
}

// Arms busy in front (carrying, reaching, paying) swing less.
void WalkCycle(LimbPose& p, float phase, float w, float bob, float stride, float armSwing) {
  const float s = std::sin(phase), c = std::cos(phase);
  // One turn of the phase is two steps. The left thigh is furthest back when s is 1 and passes
  // vertical going forward at phase pi, where c is -1 and its knee reaches the full 45 degrees.
  p.Add(Limb::UpperLegLeft, {30 * s * stride, 0, 0}, w);
  p.Add(Limb::UpperLegRight, {-30 * s * stride, 0, 0}, w);
  // A knee bends while its leg swings through.
  p.Add(Limb::LowerLegLeft, {45 * std::max(0.0f, -c) * stride, 0, 0}, w);
  p.Add(Limb::LowerLegRight, {45 * std::max(0.0f, c) * stride, 0, 0}, w);
  // An arm swings against the leg on its own side, hence the opposite signs.
  p.Add(Limb::UpperArmLeft, {-22 * s * stride, 0, 0}, w * armSwing);
  p.Add(Limb::UpperArmRight, {22 * s * stride, 0, 0}, w * armSwing);
  p.Add(Limb::LowerArmLeft, {-15, 0, 0}, w * armSwing);
  p.Add(Limb::LowerArmRight, {-15, 0, 0}, w * armSwing);
  p.Add(Limb::Torso, {0, 6 * s, 0}, w);
  p.Add(Limb::Head, {0, -5 * s, 0}, w);
  // Highest over the standing foot, twice a cycle; the sway follows the steps.
  p.hips += Vec3{0.015f * s, bob * (std::fabs(c) - 0.5f), 0} * w;
}

// The waiting poses, by "WaitType": at the till, arms crossed, hands on hips, a phone, restless.
void WaitPose(LimbPose& p, int type, float w, float clock) {
  switch (type) {
    case 0: p.Arms({-18, 0, 10}, {-55, 20, 0}, w); break;
    case 1: p.Arms({-20, 0, 8}, {-100, 55, 0}, w); break;
    case 2: p.Arms({-5, 0, -38}, {-60, -20, 60}, w); break;
    case 3:
      p.Add(Limb::UpperArmRight, {-25, 0, -8}, w);
      p.Add(Limb::LowerArmRight, {-105, 0, -15}, w);
      p.Add(Limb::UpperArmLeft, {-15, 0, 8}, w);
      p.Add(Limb::LowerArmLeft, {-80, 0, 15}, w);
      p.Add(Limb::Head, {28, 0, 0}, w);
      break;
    // Type 4 lands here, as Pose passes only 0 to 4.
    default:
      p.Arms({18, 0, 6}, {-15, 0, 0}, w);
      p.Add(Limb::Torso, {0, 0, 4 * std::sin(clock * 1.7f)}, w);
      p.Add(Limb::Head, {0, 30 * std::sin(clock * 0.6f), 0}, w);
      break;
  }
}

}  // namespace

class CharacterPoser {
 public:
  static void Pose(CharacterRig& rig, float dt);

 private:
  static void Resolve(CharacterRig& rig, const Animator& animator);
  static Inputs Read(CharacterRig& rig, const Animator* animator, float dt);
  static void Reach(CharacterRig& rig, const Animator& animator, AvatarIKGoal goal, Limb upper, Limb lower);
};

void CharacterPoser::Resolve(CharacterRig& rig, const Animator& animator) {
  const AnimatorController* c = animator.controller();
  // Lookups by name run only when the controller changes, not every frame; changing rig.drives
  // alone does not repeat them.
  if (rig.resolved_.controller == c) return;
  CharacterRig::Resolved r;
  r.controller = c;
  if (c) {
    const auto& d = rig.drives;
    // An index of -1 marks a drive without a name; Read then uses its fallback or reads the value
    // as 0.
    const auto param = [&](const std::string& name) { return name.empty() ? -1 : c->FindParameter(name); };
    r.walking = param(d.walking), r.walkSpeed = param(d.walkSpeed), r.sneaking = param(d.sneaking);
    r.shopping = param(d.shopping), r.waiting = param(d.waiting), r.waitType = param(d.waitType);
    r.paying = param(d.paying), r.carrying = param(d.carrying);
    r.carryLayer = d.carryLayer.empty() ? -1 : c->FindLayer(d.carryLayer);
    const size_t layers = std::min<size_t>(c->layers.size(), std::size(r.angry));
    for (size_t l = 0; l < layers; ++l) {
      const auto state = [&](const std::string& name) -> const AnimatorState* {
        const int s = name.empty() ? -1 : c->FindState(static_cast<int>(l), name);
        // States are kept by address, pointing into the controller's own layers, so Read can match
        // the current state with a pointer comparison.
        return s < 0 ? nullptr : &c->layers[l].states[static_cast<size_t>(s)];
      };
      r.angry[l] = state(d.angryState), r.fall[l] = state(d.fallState);
      r.throwing[l] = state(d.throwState), r.grab[l] = state(d.grabState);
    }
  }
  rig.resolved_ = r;
}

Inputs CharacterPoser::Read(CharacterRig& rig, const Animator* animator, float dt) {
  // How fast the character moves over the ground, for drives that give no speed.
  const Vec3 root = rig.transform().position();
  float measured = 0;
  // The first frame has no earlier position and a zero dt cannot be divided by, so both measure 0.
  // Height is ignored: 0.05 m along the ground in 1/60 s is 3 m/s.
  if (rig.hasLastRoot_ && dt > 0) {
    const Vec3 step = root - rig.lastRoot_;
    measured = std::sqrt(step.x * step.x + step.z * step.z) / dt;
  }
  rig.lastRoot_ = root;
  rig.hasLastRoot_ = true;

  Inputs in;
  in.speed = measured;
  // Without a controller only walking can be inferred; the other inputs keep their defaults, which
  // mean inactive.
  if (!animator || !animator->controller()) {
    in.walking = measured > 0.1f;
    return in;
  }
  Resolve(rig, *animator);
  const CharacterRig::Resolved& r = rig.resolved_;
  const auto value = [&](int index) { return index >= 0 ? animator->GetParameterValue(index) : 0.0f; };
  in.walking = r.walking >= 0 ? value(r.walking) != 0 : measured > 0.1f;
  if (r.walkSpeed >= 0) in.speed = value(r.walkSpeed) * rig.walkSpeedScale;
  in.sneaking = value(r.sneaking) != 0;
  in.shopping = value(r.shopping) != 0;
  in.waiting = value(r.waiting) != 0;
  in.waitType = static_cast<int>(value(r.waitType));
  in.paying = value(r.paying) != 0;
  // A named carry layer that was found takes precedence over the carrying parameter.
  in.carry = r.carryLayer >= 0 ? animator->GetLayerWeight(r.carryLayer) : value(r.carrying);
  const int layers = std::min(animator->layerCount(), static_cast<int>(std::size(r.angry)));
  for (int l = 0; l < layers; ++l) {
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(l);
    // Drives that were not found are stored as null, so a null current state would match them and
    // switch on anger or a fall.
    if (!info.state) continue;
    const size_t i = static_cast<size_t>(l);
    if (info.state == r.angry[i]) in.angry = true;
    if (info.state == r.fall[i]) in.fallSeconds = info.normalizedTime * info.length;
    // Stopping at 1 makes the half-sine in Pose end at zero, so a finished swing no longer moves
    // the arm.
    if (info.state == r.throwing[i]) in.throwTime = std::min(info.normalizedTime, 1.0f);
    if (info.state == r.grab[i]) in.grabTime = std::min(info.normalizedTime, 1.0f);
  }
  return in;
}

// Points the arm straight at the animator's hand goal, as far as the goal's weight says.
void CharacterPoser::Reach(CharacterRig& rig, const Animator& animator, AvatarIKGoal goal, Limb upper,
                           Limb lower) {
  const float weight = std::clamp(animator.GetIKPositionWeight(goal), 0.0f, 1.0f);
  GameObject* arm = rig.limb(upper);
  // The parent is needed to bring the goal's direction into the space of the arm's local rotation.
  if (weight <= 0 || !arm || !arm->transform().parent()) return;
  Transform& t = arm->transform();
  const Vec3 toGoal = animator.GetIKPosition(goal) - t.position();
  if (toGoal.SqrLength() < 1e-8f) return;
  const Vec3 localToGoal = t.parent()->rotation().Conjugate() * toGoal;
  const Quat& rest = rig.rest_[static_cast<size_t>(upper)].rotation;
  // Assumes the arm extends along its local down axis. The rest rotation is applied first, then
  // the shortest turn from the resting direction to the goal.
  const Quat aim = FromTo(rest * Vec3::Down(), localToGoal) * rest;
  t.SetLocalRotation(Quat::Slerp(t.localRotation(), aim, weight));
  // The forearm eases back to its rest rotation so that the arm is straight at weight 1. Only
  // direction is solved, so the hand may stop short of the goal or pass it.
  if (GameObject* forearm = rig.limb(lower))
    forearm->transform().SetLocalRotation(Quat::Slerp(
        forearm->transform().localRotation(), rig.rest_[static_cast<size_t>(lower)].rotation, weight));
}

void CharacterPoser::Pose(CharacterRig& rig, float dt) {
  const Animator* animator = rig.animator.get();
  const Inputs in = Read(rig, animator, dt);
  rig.clock_ += dt;
  rig.speed_ = Smooth(rig.speed_, in.speed, dt);

  // Progress of the fall from 0 to 1: 0.225 s in gives 0.5. Once it is above 0, the other poses
  // get a target of 0 and fade out beneath it.
  const float fall = in.fallSeconds >= 0 ? std::min(in.fallSeconds / kFallSeconds, 1.0f) : 0;
  const bool down = fall > 0;
  std::array<float, kBlends> targets{};
  targets[kWalk] = in.walking && !down ? 1 : 0;
  targets[kSneak] = in.sneaking && !down ? 1 : 0;
  targets[kShop] = in.shopping && !down ? 1 : 0;
  // Only one waiting pose has a target of 1, so changing type cross-fades the two. Out-of-range
  // types are clamped: 7 becomes 4, -1 becomes 0.
  if (in.waiting && !down) targets[kWait0 + static_cast<size_t>(std::clamp(in.waitType, 0, 4))] = 1;
  targets[kPay] = in.paying && !down ? 1 : 0;
  targets[kCarry] = down ? 0 : std::clamp(in.carry, 0.0f, 1.0f);
  targets[kAngry] = in.angry && !down ? 1 : 0;
  for (size_t b = 0; b < kBlends; ++b) rig.weights_[b] = Smooth(rig.weights_[b], targets[b], dt);
  const auto w = [&](Blend b) { return rig.weights_[b]; };

  // The walk cycle advances with the distance covered; sneaking takes shorter, slower steps.
  const float stride = 1 - 0.4f * w(kSneak);
  // A full cycle covers strideLength metres when not sneaking: at 1.2 m/s with a stride of 1.2,
  // one cycle takes a second. The 0.3 minimum keeps the legs moving when walking is set at almost
  // no speed, and the 0.1 minimum prevents division by zero.
  if (in.walking)
    rig.phase_ += 2 * kPi * std::max(rig.speed_, 0.3f) / std::max(rig.strideLength * stride, 0.1f) * dt;
  // Wrapping at a whole number of cycles leaves the sines unbroken while keeping the phase small
  // enough for float precision.
  rig.phase_ = std::fmod(rig.phase_, 2 * kPi * 64);

  LimbPose p;
  // The cap keeps the arm swing at 0.2 or more; two full poses summing to 2 would give -0.6 and
  // swing the arms in reverse.
  const float armsBusy = std::min(1.0f, w(kCarry) + w(kShop) + w(kPay) + w(kAngry));
  WalkCycle(p, rig.phase_, w(kWalk), rig.bobHeight, stride, 1 - 0.8f * armsBusy);

  p.Add(Limb::Torso, {22, 0, 0}, w(kSneak));
  p.Add(Limb::Head, {-15, 0, 0}, w(kSneak));
  p.Add(Limb::UpperLegLeft, {-35, 0, 0}, w(kSneak));
  p.Add(Limb::UpperLegRight, {-35, 0, 0}, w(kSneak));
  p.Add(Limb::LowerLegLeft, {50, 0, 0}, w(kSneak));
  p.Add(Limb::LowerLegRight, {50, 0, 0}, w(kSneak));
  p.Arms({-30, 0, 10}, {-55, 0, 0}, w(kSneak));
  // Bent knees shorten the legs, so the hips come down to keep the feet near the floor.
  p.hips.y -= 0.12f * w(kSneak);

  p.Add(Limb::UpperArmRight, {-70, 0, -8}, w(kShop));
  p.Add(Limb::LowerArmRight, {-25, 0, 0}, w(kShop));
  p.Add(Limb::UpperArmLeft, {-35, 0, 8}, w(kShop));
  p.Add(Limb::LowerArmLeft, {-40, 0, 0}, w(kShop));
  p.Add(Limb::Head, {12, 0, 0}, w(kShop));

  for (size_t type = 0; type < 5; ++type)
    WaitPose(p, static_cast<int>(type), w(static_cast<Blend>(kWait0 + type)), rig.clock_);

  p.Add(Limb::UpperArmRight, {-68, 0, -10}, w(kPay));
  p.Add(Limb::LowerArmRight, {-25, 0, 0}, w(kPay));
  p.Add(Limb::Head, {10, 0, 0}, w(kPay));

  p.Arms({-50, 0, 12}, {-45, 0, 0}, w(kCarry));

  const float shake = std::sin(rig.clock_ * 14);
  // The shake moves the upper arms between -107 and -83 degrees at full weight, a little over
  // twice a second.
  p.Arms({-95 + 12 * shake, 0, 15}, {-50, 0, 0}, w(kAngry));
  p.Add(Limb::Head, {0, 18 * std::sin(rig.clock_ * 9), 0}, w(kAngry));

  // One-shot swings need no smoothed weight: the half-sine starts and ends at 0 and peaks midway,
  // here at -60 degrees.
  if (in.throwTime >= 0) {
    p.Add(Limb::UpperArmRight, {-60 * std::sin(kPi * in.throwTime), 0, 0}, 1);
    p.Add(Limb::LowerArmRight, {-40 * std::sin(kPi * in.throwTime), 0, 0}, 1);
  }
  if (in.grabTime >= 0)
    p.Arms({-35 * std::sin(kPi * in.grabTime), 0, 0}, {-20 * std::sin(kPi * in.grabTime), 0, 0}, 1);

  // The fall tips the whole body backwards from the hips onto the floor, arms flung up.
  const float eased = fall * fall * (3 - 2 * fall);
  // Smoothstep gives the fall a soft start and stop: a quarter of the way through, eased is about
  // 0.16 and the tilt about -13 degrees.
  p.Add(Limb::Hips, {-85, 0, 0}, eased);
  p.hips.y -= rig.fallDrop * eased;
  p.Arms({-150, 0, 20}, {-10, 0, 0}, eased);

  for (size_t i = 0; i < kLimbCount; ++i) {
    GameObject* limb = rig.limbs_[i].get();
    if (!limb) continue;
    Transform& t = limb->transform();
    // Starting from the rest rotation each frame keeps offsets from accumulating. The offset is
    // multiplied on the right, so it turns about the limb's own resting axes.
    t.SetLocalRotation(rig.rest_[i].rotation * Quat::Euler(p.euler[i]));
    if (i == static_cast<size_t>(Limb::Hips)) t.SetLocalPosition(rig.rest_[i].position + p.hips);
  }
  // Skipped during a fall, where a hand goal would pull the flung arms back.
  if (animator && !down) {
    Reach(rig, *animator, AvatarIKGoal::LeftHand, Limb::UpperArmLeft, Limb::LowerArmLeft);
    Reach(rig, *animator, AvatarIKGoal::RightHand, Limb::UpperArmRight, Limb::LowerArmRight);
  }
  // Comes last so that it sees the final limb rotations of this frame, hand goals included.
  rig.PlaceHeld();
}

void PoseCharacters(const RenderScene& scene, float dt) {
  for (CharacterRig* rig : scene.rigs.items()) CharacterPoser::Pose(*rig, dt);
}

}  // namespace engine
