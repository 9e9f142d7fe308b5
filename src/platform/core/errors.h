#pragma once

#include <exception>
#include <string_view>

namespace tinsel {

/// Faults of the program itself. They are logged and counted, and the app goes on.
class Errors {
 public:
  static void Report(std::string_view what);

  /// How many were reported in this run.
  static int Count();

  /// Runs `callback`, reporting what it throws.
  static void Guard(auto&& callback) {
    try {
      callback();
    } catch (const std::exception& error) {
      Report(error.what());
    }
  }
};

}  // namespace tinsel
