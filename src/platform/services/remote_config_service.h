#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/date_time.h"

namespace tinsel {

using RemoteValue = std::variant<std::int64_t, double, bool, std::string>;
using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

/// The source of settings that can change without a new build. Reached as `Service<RemoteConfigService>::Get()`.
/// Every callback comes later, on the main thread.
class RemoteConfigService {
 public:
  enum class TaskResult { Completed, Cancelled, Faulted };
  enum class FetchStatus { Success = 0, Failure = 1, Pending = 2 };
  enum class FailureReason { None = 0, Throttled = 1, Error = 2 };

  struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FailureReason reason = FailureReason::None;
    DateTime throttledUntil = kMinDateTime;
  };

  virtual ~RemoteConfigService() = default;

  /// Gets fresh values, unless those of the last fetch are younger than `cacheExpiry`. They count once activated.
  virtual void Fetch(std::chrono::seconds cacheExpiry, std::function<void(TaskResult)> done) = 0;
  /// Nothing before the run's first fetch.
  virtual std::optional<FetchInfo> LastFetch() const = 0;
  virtual void Activate(std::function<void()> done) = 0;

  /// What was activated last, in this run or an earlier one.
  virtual const RemoteValues& ActiveValues() const = 0;
};

}  // namespace tinsel
