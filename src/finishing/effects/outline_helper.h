#pragma once

#include "finishing/effects/helper_base.h"
#include "finishing/effects/outline_effect_type.h"

namespace tinsel {

/// Renders line art in the outline styles, and puts the background effect on the lines.
class OutlineHelper : public HelperBase {
 public:
  using OutlineEffectType = tinsel::OutlineEffectType;

  /// One for each style.
  MaterialPtr blendOnly, shadow, thicken, blur;

  /// `NONE` leaves `edited` as it is.
  void ProcessOutlineTexture(const TexturePtr& lineArt, const TexturePtr& edited, OutlineEffectType style) const;

  /// Line art that lies centred on the colours gets the same part of the effect as the colours under it.
  void AddBlendTextureToMaterial(Material& material, std::string_view id, int crop, float intensity, Vec2 outlineSize,
                                 Vec2 backgroundSize);
};

}  // namespace tinsel
