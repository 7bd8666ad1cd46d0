#pragma once
// A low-poly character's limbs and the animator values that pose them. The Animator moves no
// bones: every frame the front end poses the named limbs from the animator's parameters, states,
// layer weights and hand goals (engine/render/CharacterPose.h): a walk cycle from the walking
// speed, the waiting poses by "WaitType", paying, shopping, sneaking, anger, a fall, carrying
// with the hands on the load, and the first-person arms' throw and grab.
//
// A limb pivots at its joint (its object's origin) and, at rest, hangs along its local -Y (the
// hips and torso point up, +Y); the pose turns each limb from the local pose it had when it was
// named (its rest). Limbs that are not named are left alone. Things held in a hand (a card held
// out) are put back in it after each pose.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/RenderScene.h"

namespace engine {

class Animator;
class AnimatorController;
struct AnimatorState;

enum class Limb {
  Hips,
  Torso,
  Head,
  UpperArmLeft,
  LowerArmLeft,
  UpperArmRight,
  LowerArmRight,
  UpperLegLeft,
  LowerLegLeft,
  UpperLegRight,
  LowerLegRight,
};
inline constexpr size_t kLimbCount = 11;

class CharacterRig : public Component {
 public:
  // What drives the pose; an empty name, or one the animator's controller lacks, is not read.
  struct Drives {
    std::string walking = "isWalking";  // bool: the walk cycle
    std::string walkSpeed;              // float: speed as a share of walkSpeedScale; empty: the root's motion
    std::string sneaking = "isSneaking";  // bool: crouched, short steps
    std::string shopping = "isShopping";  // bool: reaching into a rack
    std::string waiting = "isWaiting";    // bool, with the pose chosen by...
    std::string waitType = "WaitType";    // int 0-4
    std::string paying = "isPaying";      // bool: a hand held out to the till
    std::string carrying;                 // bool: arms under a load
    std::string carryLayer;               // or the layer whose weight is the carrying pose
    std::string angryState = "Angry";     // states, looked for on every layer
    std::string fallState = "Fall";
    std::string throwState;  // one-shot arm swings
    std::string grabState;
  };

  Drives drives;
  Handle<Animator> animator;  // the object's own or its children's when not set
  float strideLength = 1.3f;  // metres per walk cycle (two steps)
  float walkSpeedScale = 1;   // metres per second at a walkSpeed of 1
  float bobHeight = 0.03f;    // how far the hips rise and fall with each step
  float fallDrop = 0;         // how far the hips sink as the body tips over (0: they pivot at the feet)

  // Names a limb in its rest pose.
  void SetLimb(Limb limb, GameObject* object);
  GameObject* limb(Limb limb) const { return limbs_[static_cast<size_t>(limb)].get(); }
  // Puts `object`, a child of the rig's object, in the hand at the end of a named limb: at
  // `position`, turned by `rotation`, in the limb's space, now and after every pose while it is
  // shown. Once moved to another parent (a card laid on the counter) it is left where it is.
  void Hold(Limb limb, GameObject* object, Vec3 position, Quat rotation = {});

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The walk cycle's phase in radians (grows with the distance walked).
  float walkPhase() const { return phase_; }

 private:
  friend class RenderList<CharacterRig>;
  friend class CharacterPoser;

  // Animator values and states looked up once per controller.
  struct Resolved {
    const AnimatorController* controller = nullptr;
    int walking = -1, walkSpeed = -1, sneaking = -1, shopping = -1, waiting = -1, waitType = -1, paying = -1,
        carrying = -1, carryLayer = -1;
    const AnimatorState* angry[4] = {};  // per layer, the first four layers
    const AnimatorState* fall[4] = {};
    const AnimatorState* throwing[4] = {};
    const AnimatorState* grab[4] = {};
  };
  struct Rest {
    Vec3 position;
    Quat rotation;
  };
  struct Held {
    Limb limb;
    Handle<GameObject> object;
    Vec3 position;
    Quat rotation;
  };

  void Place(const Held& held) const;
  void PlaceHeld() const;

  size_t renderSlot_ = static_cast<size_t>(-1);
  std::array<Handle<GameObject>, kLimbCount> limbs_;
  std::array<Rest, kLimbCount> rest_{};
  std::vector<Held> held_;
  Resolved resolved_;
  Vec3 lastRoot_;
  bool hasLastRoot_ = false;
  float speed_ = 0;  // smoothed, metres per second
  float phase_ = 0, clock_ = 0;
  std::array<float, 12> weights_{};  // smoothed weights of the poses (CharacterPose.cpp)
};

}  // namespace engine
