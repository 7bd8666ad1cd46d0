/*
 * Runs an animator controller for one object. The controller is shared, constant data, while
 * parameter values, each layer's current state and time, and the hand goals are kept here. Once a
 * frame Advance takes each layer through a possible transition, moves its time on, fires the clip
 * events passed and poses the tracks, then runs the inverse-kinematics pass. Event receivers may
 * play another state or switch the animator off meanwhile, so the code checks for that after
 * calling them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
}

void Animator::OnEnable() { gameObject().world().System<AnimationSystem>().Add(*this); }
void Animator::OnDisable() { gameObject().world().System<AnimationSystem>().Remove(*this); }

// Starts over from the controller's defaults: parameters, weights and goals are reset and each
// layer with states enters its default one. Without a controller everything stays empty.
void Animator::Rebind() {
  values_.clear();
  conditionParameters_.clear();
  layers_.clear();
  for (Goal& g : goals_) g = {};
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
  for (const AnimatorLayer& l : controller_->layers) {
    Layer& layer = layers_.emplace_back();
    layer.weight = l.defaultWeight;
    // Condition parameters of all layers lie in one flat list, looked up by name once here so that
    // no names are compared each frame. If the first layer has three conditions, the second
    // layer's begin at index 3. Transition relies on this exact order.
    layer.firstCondition = static_cast<int>(conditionParameters_.size());
    for (const AnimatorTransition& t : l.transitions)
      for (const AnimatorCondition& c : t.conditions)
        conditionParameters_.push_back(controller_->FindParameter(c.parameter));
    if (!l.states.empty()) Enter(static_cast<int>(layers_.size()) - 1, l.defaultState, 0);
  }
}

// ---- parameters ----

const float* Animator::Value(std::string_view name, AnimatorParameterType type) const {
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0) {
    // An unknown name is reported once per animator, since callers may set it every frame.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
      warned_.emplace_back(name);
      Log::Warning("Animator of \"{}\" has no parameter \"{}\"", gameObject().name, name);
    }
    return nullptr;
  }
  const AnimatorParameter& p = controller_->parameters[static_cast<size_t>(index)];
  if (p.type != type) {
    Log::Warning("Animator parameter \"{}\" of \"{}\" is a {}, not a {}", name, gameObject().name,
                 TypeName(p.type), TypeName(type));
    return nullptr;
  }
  // All types share one float array: bools and triggers are 0 or 1, and integers are exact up to
  // 16,777,216. The pointer holds until Rebind refills the array.
  return &values_[static_cast<size_t>(index)];
}

float* Animator::Value(std::string_view name, AnimatorParameterType type) {
  // The const overload does the lookup. Dropping const is allowed because this animator is itself
  // not const here.
  return const_cast<float*>(static_cast<const Animator*>(this)->Value(name, type));
}

float Animator::GetParameterValue(int index) const {
  return index >= 0 && static_cast<size_t>(index) < values_.size() ? values_[static_cast<size_t>(index)]
                                                                   : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (float* v = Value(name, AnimatorParameterType::Bool)) *v = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (float* v = Value(name, AnimatorParameterType::Int)) *v = static_cast<float>(value);
}
void Animator::SetFloat(std::string_view name, float value) {
  if (float* v = Value(name, AnimatorParameterType::Float)) *v = value;
}
void Animator::SetTrigger(std::string_view name) {
  if (float* v = Value(name, AnimatorParameterType::Trigger)) *v = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (float* v = Value(name, AnimatorParameterType::Trigger)) *v = 0;
}
bool Animator::GetBool(std::string_view name) const {
  const float* v = Value(name, AnimatorParameterType::Bool);
  return v && *v != 0;
}
int Animator::GetInteger(std::string_view name) const {
  const float* v = Value(name, AnimatorParameterType::Int);
  return v ? static_cast<int>(*v) : 0;
}
float Animator::GetFloat(std::string_view name) const {
  const float* v = Value(name, AnimatorParameterType::Float);
  return v ? *v : 0;
}
bool Animator::IsTriggerSet(std::string_view name) const {
  const float* v = Value(name, AnimatorParameterType::Trigger);
  return v && *v != 0;
}

// ---- layers and states ----

int Animator::GetLayerIndex(std::string_view name) const {
  return controller_ ? controller_->FindLayer(name) : -1;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[static_cast<size_t>(layer)].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= layerCount()) {
    Log::Warning("Animator of \"{}\" has no layer {}", gameObject().name, layer);
    return;
  }
  layers_[static_cast<size_t>(layer)].weight = Clamp01(weight);
}

// The one way into a state, for transitions, Play and Rebind alike. Raising the serial tells a
// running pass that its state was replaced, even by the same state again. The fresh mark lets an
// event exactly at the starting time fire. The pose is applied at once, without waiting for the
// next Advance.
void Animator::Enter(int layer, int state, double time) {
  Layer& l = layers_[static_cast<size_t>(layer)];
  l.state = state;
  l.time = time;
  l.fresh = true;
  ++l.serial;
  const AnimatorState& s = controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  l.tracks.Bind(s.clip, transform());
  l.tracks.Apply(time);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  int found = -1;
  if (controller_) {
    if (layer < 0) {
      // A negative layer means the first layer that has a state of this name. If none has, the
      // layer stays negative and the warning below follows.
      for (int i = 0; i < layerCount() && found < 0; ++i)
        if (controller_->FindState(i, state) >= 0) layer = i;
    }
    found = controller_->FindState(layer, state);
  }
  if (found < 0) {
    Log::Warning("Animator of \"{}\" has no state \"{}\" on layer {}", gameObject().name, state, layer);
    return;
  }
  const auto& s = controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(found)];
  // A normalized time of 0.5 in a 4 second state starts at 2 seconds. Events before that point are
  // not fired.
  Enter(layer, found, static_cast<double>(normalizedTime) * s.length());
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount() || controller_->layers[static_cast<size_t>(layer)].states.empty())
    return {};
  const Layer& l = layers_[static_cast<size_t>(layer)];
  const AnimatorState& s =
      controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(l.state)];
  // The time is not wrapped, so a looping state reports 2.5 after two and a half rounds.
  return {&s, static_cast<float>(l.time / s.length()), s.length()};
}

// ---- playing ----

bool Animator::IsTrigger(int parameter) const {
  return parameter >= 0 &&
         controller_->parameters[static_cast<size_t>(parameter)].type == AnimatorParameterType::Trigger;
}

bool Animator::Holds(const AnimatorCondition& c, int parameter) const {
  if (parameter < 0) return false;
  const float v = values_[static_cast<size_t>(parameter)];
  switch (c.mode) {
    case AnimatorCondition::Mode::If: return v != 0;
    case AnimatorCondition::Mode::IfNot: return v == 0;
    case AnimatorCondition::Mode::Greater: return v > c.threshold;
    case AnimatorCondition::Mode::Less: return v < c.threshold;
    case AnimatorCondition::Mode::Equals: return v == c.threshold;
    case AnimatorCondition::Mode::NotEqual: return v != c.threshold;
  }
  return false;
}

// The parameters are this transition's own slice of the flat list, one entry per condition.
bool Animator::UsesTrigger(const AnimatorTransition& t, const int* parameters) const {
  for (size_t i = 0; i < t.conditions.size(); ++i)
    if (IsTrigger(parameters[i])) return true;
  return false;
}

// Takes the first transition in the controller's order whose demands are all met, so at most one
// is taken per layer and frame.
void Animator::Transition(int layer) {
  const AnimatorLayer& def = controller_->layers[static_cast<size_t>(layer)];
  const Layer& l = layers_[static_cast<size_t>(layer)];
  const float normalized = static_cast<float>(l.time / def.states[static_cast<size_t>(l.state)].length());
  const int* next = conditionParameters_.data() + l.firstCondition;
  for (const AnimatorTransition& t : def.transitions) {
    const int* parameters = next;
    // Moved on before any of the skips below. Otherwise the transitions after a skipped one would
    // read the wrong parameters.
    next += t.conditions.size();
    if (t.from != AnimatorTransition::kAnyState && t.from != l.state) continue;
    // From any state back into the current one only on a trigger, or a held bool would restart
    // the state every frame.
    if (t.from == AnimatorTransition::kAnyState && t.to == l.state && !UsesTrigger(t, parameters)) continue;
    // With an exit time of 0.9, a 2 second state can be left from 1.8 seconds on. As time is not
    // wrapped, the test stays met in later loops.
    if (t.hasExitTime && normalized < t.exitTime) continue;
    bool all = true;
    for (size_t i = 0; i < t.conditions.size(); ++i) all = all && Holds(t.conditions[i], parameters[i]);
    if (!all) continue;
    // Triggers are used up only once every condition holds, so a trigger waits through frames
    // where another condition fails. A later layer no longer sees one used here.
    for (size_t i = 0; i < t.conditions.size(); ++i)
      if (IsTrigger(parameters[i])) values_[static_cast<size_t>(parameters[i])] = 0;
    Enter(layer, t.to, 0);
    return;
  }
}

// Fires the events between the two times. Just after entering, the start counts too; later it does
// not, as the previous frame already covered it. With frames from 0 to 0.02 and 0.02 to 0.04, an
// event at 0.02 fires once.
void Animator::FireEvents(int layer, double from, double to) {
  const AnimatorState& s = controller_->layers[static_cast<size_t>(layer)]
                               .states[static_cast<size_t>(layers_[static_cast<size_t>(layer)].state)];
  if (!s.clip || s.clip->events.empty()) return;
  const std::uint64_t serial = layers_[static_cast<size_t>(layer)].serial;
  const bool fresh = layers_[static_cast<size_t>(layer)].fresh;
  const ClipRef clip = s.clip;  // kept alive whatever the receivers do
  ForEachEventBetween(*clip, from, to, fresh, [&](const AnimationEvent& e) {
    ForEachAnimationReceiver(*this, [&](AnimationEventReceiver& r) { r.OnAnimationEvent(e.function); });
    // A receiver that played another state (or switched the animator off) ends this pass.
    return isActiveAndEnabled() && layerCount() > layer &&
           layers_[static_cast<size_t>(layer)].serial == serial;
  });
}

// The transition comes first, so a new state already gets this frame's time and events. Layers
// without states are passed over.
void Animator::Advance(float dt) {
  if (!controller_) return;
  for (int i = 0; i < layerCount() && isActiveAndEnabled(); ++i) {
    if (controller_->layers[static_cast<size_t>(i)].states.empty()) continue;
    Transition(i);
    double from, to;
    std::uint64_t serial;
    {
      Layer& l = layers_[static_cast<size_t>(i)];
      const AnimatorState& s =
          controller_->layers[static_cast<size_t>(i)].states[static_cast<size_t>(l.state)];
      from = l.time;
      l.time += static_cast<double>(dt) * speed * s.speed;
      to = l.time;
      serial = l.serial;
    }
    // If a receiver enters another state, the rest of this layer's step is skipped. The new state
    // was posed on entry and stays fresh, so its starting events fire in the next frame.
    FireEvents(i, from, to);
    // Receivers may have played another state, or rebound the animator.
    if (i >= layerCount() || layers_[static_cast<size_t>(i)].serial != serial) continue;
    Layer& l = layers_[static_cast<size_t>(i)];
    l.fresh = false;
    l.tracks.Apply(l.time);
  }
  // A second pass, so that receivers set their hand goals after the layers have moved on.
  for (int i = 0; i < layerCount() && isActiveAndEnabled(); ++i)
    if (controller_->layers[static_cast<size_t>(i)].ikPass)
      ForEachAnimationReceiver(*this, [i](AnimationEventReceiver& r) { r.OnAnimatorIK(i); });
}

// ---- inverse kinematics ----

void Animator::SetIKPosition(AvatarIKGoal goal, Vec3 p) { goals_[static_cast<int>(goal)].position = p; }
void Animator::SetIKRotation(AvatarIKGoal goal, Quat q) { goals_[static_cast<int>(goal)].rotation = q; }
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float w) {
  goals_[static_cast<int>(goal)].positionWeight = Clamp01(w);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float w) {
  goals_[static_cast<int>(goal)].rotationWeight = Clamp01(w);
}
Vec3 Animator::GetIKPosition(AvatarIKGoal goal) const { return goals_[static_cast<int>(goal)].position; }
Quat Animator::GetIKRotation(AvatarIKGoal goal) const { return goals_[static_cast<int>(goal)].rotation; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
  return goals_[static_cast<int>(goal)].positionWeight;
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
  return goals_[static_cast<int>(goal)].rotationWeight;
}

}  // namespace engine
