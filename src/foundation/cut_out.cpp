#include "foundation/cut_out.h"

#include "platform/core/log.h"
#include "platform/gfx/material.h"

namespace tinsel {
namespace {

struct StencilProperty {
  const char* name;
  float mask, image;
};

/// The mask always writes 1 and no colour; the image is drawn where that bit equals the lowest bit of 2.
constexpr StencilProperty kProperties[] = {
    {"_StencilComp", 8, 3},       {"_Stencil", 1, 2},    {"_StencilOp", 2, 0},      {"_StencilWriteMask", 255, 0},
    {"_StencilReadMask", 255, 1}, {"_ColorMask", 0, 15}, {"_UseUIAlphaClip", 1, 0},
};

}  // namespace

MaterialPtr StencilImage::MaterialForRendering(const MaterialPtr& base) {
  if (std::exchange(copied, base) != base || !copy) {
    copy = base ? base->Copy() : Material::Create();
    SetUp(*copy);
  }
  return copy;
}

void CutOutMask::SetUp(Material& material) const {
  for (const StencilProperty& property : kProperties) material.SetFloat(property.name, property.mask);
  material.SetColor("_Color", {255, 255, 255, 1});
}

void CutOutImage::SetUp(Material& material) const {
  Log::Info("132: getting.... material");
  for (const StencilProperty& property : kProperties) material.SetFloat(property.name, property.image);
}

}  // namespace tinsel
