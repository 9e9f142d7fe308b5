#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tinsel {

struct LaunchResult {
  enum class Outcome { Succeeded, Missing, Failed };

  Outcome outcome = Outcome::Succeeded;
  /// The start of what the program wrote to its standard output.
  std::string output;
};

/// Starts other programs: by an argument list, never through a shell, and without waiting for them.
class Launcher {
 public:
  /// The program's name, then its arguments.
  using Command = std::vector<std::string>;
  using Callback = std::function<void(const LaunchResult&)>;
  using Id = int;

  virtual ~Launcher() = default;

  /// A later `Poll` calls `done`, once the program has ended or has failed to start.
  virtual Id Start(const Command& command, Callback done) = 0;
  /// Interrupts the program if it still runs. Its callback is not called.
  virtual void Stop(Id id) = 0;
  virtual void Poll() = 0;
};

}  // namespace tinsel
