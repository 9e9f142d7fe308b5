/*
 * Asks for the lookup table on each call and draws the graded picture into a texture of its own.
 */
#include "finishing/effects/lut_helper.h"

#include "finishing/effects/effect_resources.h"
#include "platform/core/log.h"
#include "platform/gfx/adjustments.h"
#include "platform/gfx/texture.h"

namespace tinsel {

TexturePtr LutHelper::Apply(const TexturePtr& picture, std::string_view id) {
  const TexturePtr table = LoadLookupTable(id);
  if (!table) {
    Log::Info("[] [] [] [] return original becaus LUT doesnot excist");
    // Callers can get their own texture back, so writing to the result may change the input.
    return picture;
  }
  const TexturePtr graded = Texture::Create(picture->Width(), picture->Height());
  GradeColors(picture, graded, table);
  return graded;
}

}  // namespace tinsel
