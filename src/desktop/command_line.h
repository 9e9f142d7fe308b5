#pragma once

#include <string>
#include <vector>

#include "desktop/app.h"

namespace tinsel {

/// An option of a program's own, beside those of the app.
struct ExtraOption {
  std::string name;
  std::string help;
  /// Takes the value; false when it is malformed.
  std::function<bool(const std::string&)> take;
};

/// Reads --data, --config and --screen into `options`, keeping what is not given; --data is required when `options`
/// holds none. Answers false after --help or --version, which it prints. A malformed line throws an error of one line.
bool ReadCommandLine(int argc, const char* const* argv, const std::string& purpose, AppOptions& options,
                     const std::vector<ExtraOption>& extras = {});

/// $XDG_DATA_HOME/tinsel, or its usual place in the home folder; empty when there is no home.
std::filesystem::path DefaultDataFolder();

}  // namespace tinsel
