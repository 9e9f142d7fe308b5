#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which stamps there are. No picture is loaded for these questions.

namespace tinsel {

/// The resource path of the stamp of that name, in whichever sheet.
std::optional<std::string> FindStampPicture(std::string_view spriteName);

struct StampLibrary {
  struct Entry {
    std::string name;
    /// Empty for a name of the sequence that no sheet of the library has.
    std::string path;
  };

  /// The stamps of the sequence first, and then the rest of the sheets. Each number is taken as the nearest scenario.
  static StampLibrary For(std::int64_t sheetScenario, std::int64_t sequenceScenario);

  std::int64_t sequenceScenario = 1;
  std::vector<Entry> entries;
};

}  // namespace tinsel
