#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace sim {

struct SimOptions {
  std::filesystem::path dataDir;  // the run's own preference store; a fresh temporary folder if empty
  std::filesystem::path contentDir;
  std::uint32_t seed = 1;
  int days = 1;
  float secondsPerDay = 600;  // simulated seconds at most per day
  float frameStep = 1.0f / 60.0f;
  bool check = false;
  int checkWalkEvery = 1;  // frames from one of --check's walks of the whole scene to the next
  bool autoplay = false;
  // A new game plays the tutorial; without it a new game starts past it, as a player who skipped
  // it, so that runs and scripts about other things are not held up by its panels.
  bool tutorial = false;
  bool agreeToAnalytics = false;  // the player said yes to analytics at the first start
  int benchFrames = 3000;  // measured frames per --bench scenario
};

}  // namespace sim
