#pragma once
// The shared description of a character's or object's animations: typed parameters with their
// defaults, and layers of named states (each playing a clip) with transitions between them.
// A transition fires when all its conditions hold (and, with an exit time, once the state has
// played that far); triggers it tests are used up. Built in code by the content and shared by
// every copy of a template.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalized
};

struct AnimatorState {
  std::string name;
  ClipRef clip;  // null: an empty state of one second
  float speed = 1;
  float length() const { return clip && clip->length > 0 ? clip->length : 1; }
  bool loops() const { return clip && clip->loop; }
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1;
  bool ikPass = false;  // receivers get OnAnimatorIK for this layer every update
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  int AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
  int AddLayer(std::string name, float defaultWeight = 1);
  // The first state added to a layer is its default.
  int AddState(int layer, std::string name, ClipRef clip = nullptr);
  // From a state by name, or from any state with an empty name.
  void AddTransition(int layer, std::string_view from, std::string_view to,
                     std::vector<AnimatorCondition> conditions, bool hasExitTime = false, float exitTime = 1);

  int FindParameter(std::string_view name) const;
  int FindState(int layer, std::string_view name) const;
  int FindLayer(std::string_view name) const;
};

}  // namespace engine
