#pragma once

#include <string_view>

namespace tinsel {

/// Shows one short line over everything for a few seconds, in place of any earlier one. It takes no touches.
void ShowNotice(std::string_view text);

}  // namespace tinsel
