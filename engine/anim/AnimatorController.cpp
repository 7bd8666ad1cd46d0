/*
 * Appends to plain vectors and finds entries by linear search, so parameters, layers and states
 * are known by their index. These functions only append, which keeps every index they hand out
 * valid. Build order matters: a layer before its states, and both states before a transition
 * between them, because AddTransition resolves the names at once and stores only indices. When two
 * entries share a name, the first one added is found.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

int AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
  parameters.push_back({std::move(name), type, defaultValue});
  return static_cast<int>(parameters.size()) - 1;
}

int AnimatorController::AddLayer(std::string name, float defaultWeight) {
  AnimatorLayer& layer = layers.emplace_back();
  layer.name = std::move(name);
  layer.defaultWeight = defaultWeight;
  return static_cast<int>(layers.size()) - 1;
}

int AnimatorController::AddState(int layer, std::string name, ClipRef clip) {
  if (layer < 0 || layer >= static_cast<int>(layers.size())) {
    Log::Error("Animator state \"{}\" added to layer {}, which does not exist", name, layer);
    return -1;
  }
  // This reference holds only until the layer gets another state, since growing the vector may
  // move its elements.
  AnimatorState& state = layers[static_cast<size_t>(layer)].states.emplace_back();
  state.name = std::move(name);
  state.clip = std::move(clip);
  return static_cast<int>(layers[static_cast<size_t>(layer)].states.size()) - 1;
}

void AnimatorController::AddTransition(int layer, std::string_view from, std::string_view to,
                                       std::vector<AnimatorCondition> conditions, bool hasExitTime,
                                       float exitTime) {
  // An empty name gives kAnyState, which is -1, the same value FindState gives for a missing name.
  // The check below therefore looks at from.empty() before it takes a negative fromState as an
  // error.
  const int fromState = from.empty() ? AnimatorTransition::kAnyState : FindState(layer, from);
  const int toState = FindState(layer, to);
  // FindState also answers -1 for a layer out of range, so getting past this check proves the
  // layer index valid for the push_back below.
  if (toState < 0 || (!from.empty() && fromState < 0)) {
    Log::Error("Animator transition \"{}\" -> \"{}\" names a state layer {} does not have", from, to, layer);
    return;
  }
  AnimatorTransition t;
  t.from = fromState;
  t.to = toState;
  t.conditions = std::move(conditions);
  t.hasExitTime = hasExitTime;
  t.exitTime = exitTime;
  layers[static_cast<size_t>(layer)].transitions.push_back(std::move(t));
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& states = layers[static_cast<size_t>(layer)].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
