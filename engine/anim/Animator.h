#pragma once
// An animation controller instance: parameter values, the state each layer is in and how far
// it has played, layer weights and inverse-kinematics goals. It moves no bones; the front end
// poses characters from it. Clip events fire headlessly as the states play (in game time):
// each event once per pass over its time, also when a frame steps over it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

struct AnimatorStateInfo {
  const AnimatorState* state = nullptr;
  float normalizedTime = 0;  // 1 per pass through the state; keeps growing past 1
  float length = 0;          // seconds
  bool IsName(std::string_view name) const { return state && state->name == name; }
};

class Animator : public Component {
 public:
  float speed = 1;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void OnEnable() override;
  void OnDisable() override;

  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool IsTriggerSet(std::string_view name) const;
  // The value of the controller's parameter by its index (FindParameter; bools and triggers
  // read 0 or 1), 0 for an index it does not have: for readers that look names up once.
  float GetParameterValue(int index) const;

  int layerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // Plays a state from a normalized time; layer -1 is the first layer that has the state.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

  void SetIKPosition(AvatarIKGoal goal, Vec3 position);
  void SetIKRotation(AvatarIKGoal goal, Quat rotation);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  Vec3 GetIKPosition(AvatarIKGoal goal) const;
  Quat GetIKRotation(AvatarIKGoal goal) const;
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  float GetIKRotationWeight(AvatarIKGoal goal) const;

  // Back to the controller's defaults: parameters, states from their start, weights, IK.
  void Rebind();
  // Plays the layers on by dt seconds: transitions, time, events, tracks, IK pass.
  void Advance(float dt);

 private:
  struct Layer {
    int state = 0;
    double time = 0;    // seconds into the state
    bool fresh = true;  // events at the start time still to fire
    float weight = 1;
    std::uint64_t serial = 0;  // changes with every state change, to notice plays from events
    int firstCondition = 0;    // its transitions' first entry in conditionParameters_
    TrackBinding tracks;
  };
  struct Goal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0, rotationWeight = 0;
  };

  float* Value(std::string_view name, AnimatorParameterType type);
  const float* Value(std::string_view name, AnimatorParameterType type) const;
  void Enter(int layer, int state, double time);
  bool IsTrigger(int parameter) const;
  bool Holds(const AnimatorCondition& c, int parameter) const;
  bool UsesTrigger(const AnimatorTransition& t, const int* parameters) const;
  void Transition(int layer);
  void FireEvents(int layer, double from, double to);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;  // one per controller parameter
  // The parameter each transition condition names (-1: none), layer by layer, transition by
  // transition: looked up once per controller, not by name every frame.
  std::vector<int> conditionParameters_;
  std::vector<Layer> layers_;
  Goal goals_[4];
  mutable std::vector<std::string> warned_;  // unknown parameter names already logged
};

}  // namespace engine
