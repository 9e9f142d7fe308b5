#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tinsel {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

/// In their order; a name may occur twice.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// Where usage is reported. Reached as `Service<AnalyticsService>::Get()`, on the main thread.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  /// `done` hears later, on the main thread, whether everything that the service needs is there.
  virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
  /// Nothing is recorded until collection is switched on.
  virtual void SetCollectionEnabled(bool on) = 0;

  virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(std::string_view property, std::string_view value) = 0;
};

}  // namespace tinsel
