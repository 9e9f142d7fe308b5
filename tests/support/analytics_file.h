/*
 * Turns a log with one JSON object per line into short strings that a test can compare, in the
 * order of the file.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "foundation/text_tools.h"

namespace tinsel {

/// The lines of an analytics file as "Event Parameter=value ..." or "property Name", without the parameters that only
/// count, time or describe the device.
inline std::vector<std::string> AnalyticsStory(std::string_view file) {
  constexpr std::string_view kTelling[] = {"ButtonName",  "ColoringName", "ColoringCategory", "NewPainting",
                                           "UsedText",    "UsedStamps",   "UsedLineTool",     "Effect",
                                           "Action",      "UI_Version",   "Background",       "Filter",
                                           "Outline",     "SharedFrom",   "SharedTo",         "OutlineColorChanged",
                                           "PrintedFrom", "ButtonClicks", "AppStartOrigin",   "InterstitialMoment"};
  std::vector<std::string> story;
  for (const std::string& line : Split(file, '\n')) {
    if (line.empty()) continue;
    // The ordered type keeps the parameters as the file has them; plain `json` would sort them by
    // name and so change the text.
    const auto record = nlohmann::ordered_json::parse(line);
    if (record.contains("property")) {
      story.push_back("property " + record["property"].get<std::string>());
      continue;
    }
    std::string& text = story.emplace_back(record["event"]);
    for (const auto& [name, value] : record["parameters"].items()) {
      // Only a listed value is read, and it must be a JSON string: a number here would throw,
      // while unlisted numbers are passed over.
      if (std::ranges::count(kTelling, name)) text += " " + name + "=" + value.get<std::string>();
    }
  }
  return story;
}

}  // namespace tinsel
