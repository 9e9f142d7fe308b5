#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

// How a work's swatches are stored: "RRGGBBAA" for each, with commas between.

namespace tinsel {

/// The preference that holds the history of the saved work of that name.
std::string ColorHistoryKey(std::string_view workName);

std::string FormatColorHistory(std::span<const Color32> colors);
/// Skips entries that are malformed or that repeat an earlier one.
std::vector<Color32> ParseColorHistory(std::string_view text);

}  // namespace tinsel
