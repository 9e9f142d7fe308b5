#pragma once

#include "platform/text/font.h"

struct FT_FaceRec_;

namespace tinsel {

/// Every face is set to this size, in FreeType's 64ths of a pixel.
inline constexpr int kFaceUnitsPerEm = 256 * 64;

/// The font's FreeType face, open for the rest of the run. Throws when its file is missing or damaged.
FT_FaceRec_* FaceOf(Font font);

}  // namespace tinsel
