#include "engine/services/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

void JsonLinesAnalytics::CheckDependencies(std::function<void(int status)> answer) {
  // A file needs nothing more: ready as soon as asked.
  answer(file_.empty() ? 1 : 0);
}

void JsonLinesAnalytics::LogEvent(std::string_view name, const AnalyticsParams& params) {
  if (failed_) return;
  nlohmann::ordered_json line;
  line["event"] = std::string(name);
  // A named pair, not a structured binding: the web build's compiler cannot capture those yet.
  for (const auto& param : params) std::visit([&](const auto& v) { line[param.first] = v; }, param.second);
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::ofstream out(file_, std::ios::app);
  out << line.dump() << '\n';
  out.flush();
  if (!out) {
    failed_ = true;
    Log::Error("Analytics: cannot write {}; events are not recorded", file_.string());
  }
}

std::vector<std::string> JsonLinesAnalytics::ReadLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace engine
