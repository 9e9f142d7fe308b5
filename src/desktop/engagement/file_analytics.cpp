#include "desktop/engagement/file_analytics.h"

#include <algorithm>
#include <optional>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/disk.h"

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

/// The log, to append to. Whatever else is in its place, a link to a file elsewhere too, is first set aside.
OpenFile OpenLog() {
  DataFolder::ClearTheWay(FileAnalytics::kFile, std::filesystem::file_type::regular);
  // Without following a link or waiting for a pipe that comes in the meantime.
  OpenFile log(DataFolder::Resolve(FileAnalytics::kFile), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
  struct stat status {};
  if (fstat(log.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode)) {
    throw std::runtime_error(fmt::format("{} is not a file", FileAnalytics::kFile));
  }
  return log;
}

std::size_t SizeOf(const OpenFile& file) {
  struct stat status {};
  fstat(file.Descriptor(), &status);
  return status.st_size;
}

// A plain append: replacing and flushing the whole file for every line would hold up the saving of pictures.
void Append(Json record) {
  record["time"] = FormatDateTime(Time::Now(), "yyyy-MM-dd HH:mm:ss");
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  if (line.size() > kHalfFile) return;
  try {
    std::optional<OpenFile> log(OpenLog());
    if (SizeOf(*log) + line.size() > FileAnalytics::kLargestFile) {
      KeepNewestLines();
      log.emplace(OpenLog());
    }
    Disk().Write(*log, AsBytes(line));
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
