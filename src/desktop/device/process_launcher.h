#pragma once

#include <map>
#include <optional>

#include <sys/types.h>

#include "desktop/device/launcher.h"

namespace tinsel {

/// Really starts programs, found on PATH. Those that still run when it ends go on by themselves.
class ProcessLauncher final : public Launcher {
 public:
  ProcessLauncher() = default;
  ProcessLauncher(const ProcessLauncher&) = delete;
  ~ProcessLauncher() override;

  Id Start(const Command& command, Callback done) override;
  void Stop(Id id) override;
  void Poll() override;

 private:
  struct Child {
    Callback done;
    pid_t process = 0;
    int outputFile = -1;
    /// Why it did not start, as an `errno`.
    int startError = 0;
  };

  /// Nothing while the child runs.
  static std::optional<LaunchResult> ResultOf(const Child& child);

  std::map<Id, Child> children;
  Id lastId = 0;
};

}  // namespace tinsel
