#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/core/main_thread.h"
#include "platform/core/service.h"
#include "platform/services/analytics_service.h"

namespace tinsel {

/// Puts a new `Fake` in the place of the host's `Interface` for the rest of the run.
template <class Interface, class Fake>
Fake& ProvideFake() {
  const auto fake = std::make_shared<Fake>();
  Service<Interface>::Provide(fake);
  return *fake;
}

/// Notes each event as "Name key=value ...", leaving out the two parameters that nearly all of them have.
class FakeAnalytics final : public AnalyticsService {
 public:
  bool answersAtOnce = true;
  std::function<void(bool)> answer;
  std::map<std::string, std::string> properties;

  /// The events since the last call.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  void CheckDependencies(std::function<void(bool)> done) override {
    answer = done;
    if (answersAtOnce) MainThread::Post([done] { done(true); });
  }
  void SetCollectionEnabled(bool) override {}
  void SetUserProperty(std::string_view property, std::string_view value) override {
    properties[std::string(property)] = value;
  }
  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
    std::string& line = events.emplace_back(name);
    for (const auto& parameter : parameters) {
      if (parameter.name == "BuildVersionFirstInstall" || parameter.name == "SessionNumber") continue;
      std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    }
  }

 private:
  std::vector<std::string> events;
};

}  // namespace tinsel
