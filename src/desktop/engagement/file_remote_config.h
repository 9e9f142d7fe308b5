#pragma once

#include "platform/core/bitmap.h"
#include "platform/core/ref.h"
#include "platform/services/remote_config_service.h"

namespace tinsel {

/// Fetches by reading the resource remote_config.json, and keeps what it activates in the data folder for the next run.
class FileRemoteConfig final : public RemoteConfigService, public Referable {
 public:
  /// The data folder must be open.
  FileRemoteConfig();

  void Fetch(std::chrono::seconds cacheExpiry, std::function<void(TaskResult)> done) override;
  std::optional<FetchInfo> LastFetch() const override { return lastFetch; }
  void Activate(std::function<void()> done) override;
  const RemoteValues& ActiveValues() const override { return active; }

 private:
  struct Fetched {
    Bytes file;
    RemoteValues values;
    DateTime at;
  };

  void Read(std::chrono::seconds cacheExpiry, const std::function<void(TaskResult)>& done);

  std::optional<FetchInfo> lastFetch;
  std::optional<Fetched> fetched;
  RemoteValues active;
};

}  // namespace tinsel
