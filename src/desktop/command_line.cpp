/*
 * Turns the program's arguments into AppOptions with CLI11. Options are registered with callbacks
 * that write their value during parsing, so one that isn't given leaves its field as it was.
 */
#include "desktop/command_line.h"

#include <cstdlib>
#include <sstream>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

namespace tinsel {
namespace {

constexpr int kShortestSide = 320, kLongestSide = 4096;

Vec2i ParseScreen(const std::string& text) {
  std::istringstream in(text);
  Vec2i size;
  char by = 0;
  // Reaching the end of the text rules out trailing characters: 1080x1920 passes, while
  // 1080x1920px stops at the p. A size wider than high, such as 1920x1080, is refused as well.
  if (in >> size.x >> by >> size.y && in.eof() && by == 'x' && size.x >= kShortestSide && size.y >= size.x &&
      size.y <= kLongestSide) {
    return size;
  }
  throw std::runtime_error(fmt::format("--screen takes an upright size such as 1080x1920, with sides of {} to {}",
                                       kShortestSide, kLongestSide));
}

}  // namespace

bool ReadCommandLine(int argc, const char* const* argv, const std::string& purpose, AppOptions& options,
                     const std::vector<ExtraOption>& extras) {
  CLI::App line(purpose);
  const auto add = [&](const std::string& name, const std::string& help, std::function<void(const std::string&)> take) {
    return line.add_option_function<std::string>(name, take, help);
  };
  line.set_version_flag("--version", "Tinsel " + options.engine.version);
  add("--data", "The folder for saved work and settings", [&](auto& value) { options.data = value; })
      ->type_name("DIR")
      ->required(options.data.empty());
  add("--config", "A folder whose files replace the shipped ones", [&](auto& value) {
    options.config = value;
  })->type_name("DIR");
  add("--screen", "The logical screen size", [&](auto& value) {
    options.engine.screen = ParseScreen(value);
  })->type_name("WxH");
  for (const ExtraOption& extra : extras) {
    // The callback refers to an element of `extras`, which outlives the parser because both
    // parsing and registration happen within this call.
    add(extra.name, extra.help, [&](auto& value) {
      if (!extra.take(value)) throw std::runtime_error(extra.name + " is malformed. " + extra.help);
    });
  }

  try {
    line.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // CLI11 reports help and version requests as exceptions of this kind, and exit prints their
    // text. Other parse errors aren't caught and reach the caller.
    line.exit(request);
    return false;
  }
  return true;
}

std::filesystem::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An unset, empty or relative value is passed over for the home folder; /srv/data gives
  // /srv/data/tinsel.
  if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "tinsel";
  const char* home = std::getenv("HOME");
  return home && home[0] ? std::filesystem::path(home) / ".local/share/tinsel" : "";
}

}  // namespace tinsel
