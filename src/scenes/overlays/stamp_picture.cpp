#include "scenes/overlays/stamp_picture.h"

#include "platform/core/per_run.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite.h"

namespace tinsel {
namespace {

/// Below this no steps show, and the plain way of drawing costs far less.
constexpr float kMagnifiedPixelsPerTexel = 3;

PerRun<MaterialPtr> magnified;

}  // namespace

void StampPicture::Draw(Batch& batch, const DrawState& state) {
  const float pixels = state.rect.width * state.PixelsPerUnit();
  isMagnified = GetSprite() && pixels > kMagnifiedPixelsPerTexel * GetSprite()->Size().x;
  Image::Draw(batch, state);
}

MaterialPtr StampPicture::MaterialForRendering(const MaterialPtr& base) {
  if (!isMagnified) return base;
  if (!*magnified) magnified = Material::Create("Stamp/Magnified");
  return *magnified;
}

}  // namespace tinsel
