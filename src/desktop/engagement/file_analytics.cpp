#include "desktop/engagement/file_analytics.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/storage/data_folder.h"

namespace tinsel {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kHalfFile = FileAnalytics::kLargestFile / 2;

void KeepNewestLines() {
  Bytes lines = DataFolder::Read(FileAnalytics::kFile);
  const auto cut = std::find(lines.end() - std::min(lines.size(), kHalfFile), lines.end(), '\n');
  lines.erase(lines.begin(), cut == lines.end() ? cut : cut + 1);
  FileBatch batch;
  batch.Write(FileAnalytics::kFile, std::move(lines));
  if (const auto failure = DataFolder::Apply(std::move(batch))) throw std::runtime_error(failure->message);
}

// A plain append: replacing and flushing the whole file for every line would hold up the saving of pictures.
void Append(Json record) {
  record["time"] = FormatDateTime(Time::Now(), "yyyy-MM-dd HH:mm:ss");
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  if (line.size() > kHalfFile) return;
  try {
    const auto path = DataFolder::Resolve(FileAnalytics::kFile);
    if (exists(path) && file_size(path) + line.size() > FileAnalytics::kLargestFile) KeepNewestLines();
    std::ofstream(path, std::ios::app | std::ios::binary) << line;
  } catch (const std::exception& error) {
    Log::Warning("Analytics: {}", error.what());
  }
}

}  // namespace

void FileAnalytics::CheckDependencies(std::function<void(bool available)> done) {
  MainThread::Post([done = std::move(done)] { done(true); });
}

void FileAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  if (!collecting) return;
  Json values = Json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  Append({{"event", name}, {"parameters", values}});
}

void FileAnalytics::SetUserProperty(std::string_view property, std::string_view value) {
  if (collecting) Append({{"property", property}, {"value", value}});
}

}  // namespace tinsel
