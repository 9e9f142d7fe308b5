#pragma once

#include <cstddef>

#include "platform/services/analytics_service.h"
#include "platform/storage/file_bounds.h"

namespace tinsel {

/// Appends one JSON line for each event and user property to a file in the data folder, and sends nothing anywhere.
/// When the file is full its older half goes. A line that can't be written is lost. The file is never written through a
/// link: whatever else lies in its place is set aside as a stray.
class FileAnalytics final : public AnalyticsService {
 public:
  static constexpr char kFile[] = "analytics.jsonl";
  static constexpr std::size_t kLargestFile = LargestFile(FilePlace::DataFolder, kFile);

  void CheckDependencies(std::function<void(bool available)> done) override;
  void SetCollectionEnabled(bool on) override { collecting = on; }
  /// Of two parameters of one name, the later counts.
  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void SetUserProperty(std::string_view property, std::string_view value) override;

 private:
  bool collecting = false;
};

}  // namespace tinsel
