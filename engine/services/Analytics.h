#pragma once
// The analytics service the game sends named events to, with a few values each. Like the
// advert service it may answer on a thread of its own.
//
// On a phone an analytics SDK implements it: CheckDependencies wraps the SDK's check-and-fix of
// its dependencies (0 when all are available), LogEvent the SDK's event call with its
// parameters. JsonLinesAnalytics is the local implementation: one JSON line per event in a file.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The events file's name, in the folder of the saved game.
inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

using AnalyticsValue = std::variant<long long, double, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Answers 0 when the service can take events, another status when it cannot.
  virtual void CheckDependencies(std::function<void(int status)> answer) = 0;
  virtual void LogEvent(std::string_view name, const AnalyticsParams& params) = 0;
};

// Appends {"event": name, params...} as one line to a file (created with its folder when
// needed). A file that cannot be written is reported once in the log; events are then dropped.
class JsonLinesAnalytics : public AnalyticsService {
 public:
  explicit JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

  void CheckDependencies(std::function<void(int status)> answer) override;
  void LogEvent(std::string_view name, const AnalyticsParams& params) override;

  // Every line of an events file, in order; empty when there is none.
  static std::vector<std::string> ReadLines(const std::filesystem::path& file);

 private:
  std::filesystem::path file_;
  bool failed_ = false;
};

}  // namespace engine
