#pragma once

#include <string_view>
#include <vector>

#include "platform/text/font.h"

namespace tinsel {

/// The font that draws each character: `wanted` where it can, else the interface's, else the first fallback that can.
/// A letter and its accents share a font, and so does a whole word in any script but Latin.
std::vector<Font> ChooseFonts(std::u32string_view text, Font wanted);

}  // namespace tinsel
