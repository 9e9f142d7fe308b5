#pragma once

#include <string_view>

#include "platform/gfx/fwd.h"

namespace tinsel {

// Ids come from saved files. One that is not the plain name of a built-in picture gives no texture.

TexturePtr LoadEffectTexture(std::string_view id);
TexturePtr LoadLookupTable(std::string_view id);

}  // namespace tinsel
