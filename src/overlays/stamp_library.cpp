/*
 * Finds stamps by name in lists of resource paths. `FindStampPicture` searches all sheets through
 * a list kept after its first use, while `StampLibrary::For` lists just the sheets of one scenario
 * and orders them.
 */
#include "overlays/stamp_library.h"

#include <algorithm>

#include "platform/core/per_run.h"
#include "platform/storage/resources.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

constexpr char rootFolder[] = "Stampsheet/Theme/";

/// The path of every one, in all sheets.
PerRun<std::vector<std::string>> stampSprites;

// Gives "cat" for "Sheet/cat", and the whole path when it has no slash. The view points into
// `path`, which must outlive it.
std::string_view NameAt(const std::string& path) { return std::string_view(path).substr(path.rfind('/') + 1); }

std::optional<std::string> FindIn(const std::vector<std::string>& paths, std::string_view name) {
  const auto found = std::ranges::find(paths, name, NameAt);
  return found == paths.end() ? std::nullopt : std::optional(*found);
}

// Rows count from 1: with four rows, 0 becomes 1 and 9 becomes 4. The table must not be empty, or
// the clamp's bounds would cross.
std::int64_t NearestRow(const SettingsTheme::ByScenario<SettingsTheme::Names>& table, std::int64_t scenario) {
  return std::clamp<std::int64_t>(scenario, 1, std::ssize(table));
}

}  // namespace

std::optional<std::string> FindStampPicture(std::string_view spriteName) {
  if (stampSprites->empty()) stampSprites = Resources::List("Stampsheet", Resources::Depth::WithSubfolders);
  return FindIn(*stampSprites, spriteName);
}

StampLibrary StampLibrary::For(std::int64_t sheetScenario, std::int64_t sequenceScenario) {
  const auto& sheets = SettingsTheme::StampSheetScenarios();
  std::vector<std::string> paths;
  for (const std::string& sheet : sheets.at(NearestRow(sheets, sheetScenario))) {
    std::ranges::move(Resources::List(rootFolder + sheet), std::back_inserter(paths));
  }

  const auto& sequences = SettingsTheme::IndividualStampSequenceScenarios();
  StampLibrary library{NearestRow(sequences, sequenceScenario)};
  const SettingsTheme::Names& first = sequences.at(library.sequenceScenario);
  // A sequence of b, x over sheets holding a, b gives b, x with an empty path, then a.
  for (const std::string& name : first) library.entries.push_back({name, FindIn(paths, name).value_or("")});
  for (const std::string& path : paths) {
    const std::string name(NameAt(path));
    if (std::ranges::find(first, name) == first.end()) library.entries.push_back({name, path});
  }
  return library;
}

}  // namespace tinsel
