#pragma once

#include <string>

#include "drive/driver.h"
#include "drive/monkey.h"

namespace tinsel {

/// The driver's text front: one command a line, each answered by "ok", "ok JSON" or "error WHY".
class Commands {
 public:
  explicit Commands(Driver& driver) : driver(driver), monkey(driver, driver.Options().engine.seed) {}

  std::string Answer(const std::string& line);

 private:
  /// Answers the JSON, if there is any.
  std::string Run(const std::string& command, const std::string& rest);

  Driver& driver;
  Monkey monkey;
};

}  // namespace tinsel
