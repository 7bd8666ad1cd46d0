#pragma once
// Registers stand-in templates under resource paths for one test, records the order in which
// they are built, and unregisters them again.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace testing_support {

class TemplateRecorder {
 public:
  TemplateRecorder() = default;
  TemplateRecorder(const TemplateRecorder&) = delete;
  TemplateRecorder& operator=(const TemplateRecorder&) = delete;
  ~TemplateRecorder() {
    for (const std::string& path : paths_) engine::Resources::Unregister(path);
  }

  // `extra` fills the copy further (components the code under test looks for).
  void Add(const std::string& path, std::function<void(engine::GameObject&)> extra = {}) {
    paths_.push_back(path);
    engine::Resources::Register(path, [this, path, extra](engine::GameObject& root) {
      built.push_back(path);
      if (extra) extra(root);
    });
  }

  std::vector<std::string> built;

 private:
  std::vector<std::string> paths_;
};

}  // namespace testing_support
