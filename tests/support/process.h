#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tinsel {

/// Another program, running. It is killed when this goes.
class Process {
 public:
  /// Its standard output and error go to the file `output`, which it replaces; `input` is its standard input.
  Process(std::vector<std::string> command, std::filesystem::path output,
          const std::filesystem::path& input = "/dev/null");
  Process(const Process&) = delete;
  ~Process();

  /// One of the project's own programs.
  static std::string Built(const std::string& name);

  void Signal(int signal) const;
  /// Whether it has ended by now, without waiting.
  bool HasEnded();
  /// Waits for its end, and answers its exit code, or minus the signal that ended it.
  int Wait();
  /// What it has written so far.
  std::string Output() const;

 private:
  std::filesystem::path output;
  pid_t id = 0;
  std::optional<int> status;  ///< Once it has ended.
};

}  // namespace tinsel
