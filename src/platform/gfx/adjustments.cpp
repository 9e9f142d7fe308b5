/*
 * Runs picture adjustments on the GPU through `Blit`, either with a fresh material that carries
 * the parameters or with just a map from target to source coordinates. `BlitAtSize` adds the case
 * of a changed size. A `Blit` has issued its drawing on return, so the blur can reuse one material
 * between passes.
 */
#include "platform/gfx/adjustments.h"

#include "platform/gfx/blit.h"
#include "platform/gfx/material.h"
#include "platform/gfx/texture.h"

namespace tinsel {
namespace {

void BlitAtSize(const TexturePtr& source, const TexturePtr& target, Vec2i size, const Affine& toSource) {
  if (size == target->Size()) return Blit(source, target, nullptr, toSource);
  // The picture is made in a texture of the new size, so `source` stays whole while it is read,
  // even if it is `target`.
  const TexturePtr result = Texture::Create(size.x, size.y, target->Format());
  Blit(source, result, nullptr, toSource);
  target->SwapPicture(*result);
}

// The offset keeps (0.5, 0.5) in place. A horizontal flip has the axes (-1, 0) and (0, 1), so the
// offset is (1, 0) and x becomes 1 - x.
Affine AboutCentre(Vec2 xAxis, Vec2 yAxis) { return {xAxis, yAxis, 0.5f - 0.5f * (xAxis + yAxis)}; }

}  // namespace

void GradeColors(const TexturePtr& source, const TexturePtr& target, const TexturePtr& table) {
  if (!table) return Blit(source, target);
  const MaterialPtr material = Material::Create("Adjust/Lut");
  material->SetTexture("_Table", table);
  Blit(source, target, material);
}

void ApplyOverlay(const TexturePtr& source, const TexturePtr& target, const ColorOverlay& overlay) {
  Vec4 channel{0};
  channel[int(overlay.maskChannel)] = 1;
  const MaterialPtr material = Material::Create("Adjust/Overlay");
  material->SetTexture("_Overlay", overlay.texture);
  material->SetTextureScale("_Overlay", overlay.scale);
  material->SetTextureOffset("_Overlay", overlay.offset);
  material->SetColor(overlay.color);
  material->SetFloat("_LinearLight", overlay.blend == ColorOverlay::Blend::LinearLight);
  material->SetFloat("_Intensity", overlay.intensity);
  material->SetTexture("_Mask", overlay.mask);
  material->SetVector("_MaskChannel", channel);
  Blit(source, target, material);
}

void ReplaceColor(const TexturePtr& source, const TexturePtr& target, Color selected, Color replacement,
                  float threshold) {
  const MaterialPtr material = Material::Create("Adjust/ReplaceColor");
  material->SetColor("_Selected", selected);
  material->SetColor("_Replacement", replacement);
  // Black and white are the square root of 3 apart in RGB, so a threshold of 50 reaches about
  // 0.87.
  material->SetFloat("_Reach", threshold / 100 * std::sqrt(3.f));
  Blit(source, target, material);
}

void CropTexture(const TexturePtr& source, const TexturePtr& target, const Rect& part) {
  const Vec2i size{RoundToInt(part.width * source->Width()), RoundToInt(part.height * source->Height())};
  // A sliver that rounds to 0 pixels still gets a side of 1.
  BlitAtSize(source, target, glm::clamp(size, 1, kMaxPictureSide), {{part.width, 0}, {0, part.height}, part.Min()});
}

void FlipTexture(const TexturePtr& source, const TexturePtr& target, bool horizontally, bool vertically) {
  Blit(source, target, nullptr, AboutCentre({horizontally ? -1 : 1, 0}, {0, vertically ? -1 : 1}));
}

void RotateTexture(const TexturePtr& source, const TexturePtr& target, int quarterTurns) {
  // The map leads from target to source, hence the opposite turn; rounding rids the axes of sine
  // and cosine residue. One turn gives (0, -1).
  const Vec2 xAxis = glm::round(Rotated({1, 0}, -90.f * (quarterTurns % 4)));
  const Vec2i size = quarterTurns % 2 ? Vec2i(source->Height(), source->Width()) : source->Size();
  BlitAtSize(source, target, size, AboutCentre(xAxis, {-xAxis.y, xAxis.x}));
}

void BlurTexture(const TexturePtr& source, const TexturePtr& target, float radius) {
  constexpr float kKernelRadius = 4, kWidestStep = 1.5f, kLargestRadius = 32;
  // A kernel spread too wide leaves gaps, so a wide blur is several narrow ones, whose variances add up.
  const float spread = std::clamp(radius, 0.f, kLargestRadius) / kKernelRadius;
  // Radius 12 is a spread of 3, so 9 / 2.25 makes 4 passes with steps of 3 / 2 = 1.5 texels.
  const int passes = std::max(1, int(std::ceil(spread * spread / (kWidestStep * kWidestStep))));
  const Vec2 step = spread / std::sqrt(float(passes)) / Vec2(source->Size());

  const MaterialPtr material = Material::Create("Adjust/Blur");
  const TexturePtr between = Texture::Create(target->Width(), target->Height());
  for (int pass = 0; pass < passes; ++pass) {
    material->SetVector("_Step", Vec2(step.x, 0));
    // Later passes go on from the target, which holds the result so far.
    Blit(pass == 0 ? source : target, between, material);
    material->SetVector("_Step", Vec2(0, step.y));
    Blit(between, target, material);
  }
}

void SharpenTexture(const TexturePtr& source, const TexturePtr& target, float amount) {
  const MaterialPtr material = Material::Create("Adjust/Sharpen");
  material->SetFloat("_Amount", amount);
  Blit(source, target, material);
}

}  // namespace tinsel
