#include "finishing/buttons/effect_samples.h"

#include "finishing/effects/effect_resources.h"
#include "finishing/effects/lut_helper.h"
#include "finishing/effects/outline_helper.h"
#include "finishing/post_process_data.h"
#include "finishing/post_process_manager.h"
#include "platform/gfx/batch.h"
#include "platform/gfx/blit.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"

namespace tinsel {
namespace {

/// The part of an effect's texture that a sample shows: little enough for a fine grain to be seen.
constexpr float kEffectPart = 0.3f;
/// The side of an outline's close-up, in pixels of the drawing.
constexpr int kCloseUp = 200;

/// Fills `target` with the square of that side in the middle of `source`.
void CopyMiddle(const TexturePtr& source, const TexturePtr& target, float side) {
  const Vec2 part = side / Vec2(source->Size());
  Blit(source, target, nullptr, Affine::From((1.f - part) / 2.f, 0, part));
}

Color OutlineColor() { return ColorOf(*PostProcessManager::Instance()->CurrentPostProcessData()->CurrentOutlineData); }

}  // namespace

void EffectSamples::AddEffect(Ref<Image> picture, std::string overlayId) {
  samples.push_back({picture, [this, overlayId] { return RenderEffect(overlayId); }});
}

void EffectSamples::AddFilter(Ref<Image> picture, std::string lutId) {
  samples.push_back(
      {picture, [this, lutId] { return lutId.empty() ? plainSample : LutHelper::Apply(plainSample, lutId); }});
}

void EffectSamples::AddOutline(Ref<Image> picture, OutlineEffectType style) {
  outlineSamples.push_back({picture, [this, style] { return RenderOutline(style); }});
}

void EffectSamples::Awake() {
  const auto manager = PostProcessManager::Instance();
  manager->OnDrawingCaptured.Add(this, &EffectSamples::HandleDrawingCaptured);
  manager->OnPostProcessSettingsChanged.Add(this, [this](const auto& data, bool, PostProcessType change) {
    if (change == PostProcessType::OUTLINE && OutlineColor() != sampledOutlineColor) RenderOutlines();
    if (change != PostProcessType::EFFECT || !data->CurrentEffectData) return;
    // The preview has just loaded it, so this is the same texture.
    if (TexturePtr chosen = LoadEffectTexture(data->CurrentEffectData->OverlayId)) {
      if (std::ranges::find(chosenEffects, chosen) == chosenEffects.end()) chosenEffects.push_back(std::move(chosen));
    }
  });
}

// The final picture, which is made when the buttons have gone, needs the room.
void EffectSamples::LateUpdate() {
  if (!chosenEffects.empty() && !panel->ActiveSelf()) chosenEffects.clear();
}

// The next visit renders every sample again.
void EffectSamples::OnDisable() {
  chosenEffects.clear();
  plainSample = nullptr;
  for (const auto* group : {&samples, &outlineSamples}) {
    for (const Sample& sample : *group) {
      if (sample.picture) sample.picture->SetTexture(nullptr);
    }
  }
}

void EffectSamples::HandleDrawingCaptured(const TexturePtr& drawing) {
  plainSample = NewSample();
  CopyMiddle(drawing, plainSample, std::min(drawing->Width(), drawing->Height()));
  for (const Sample& sample : samples) sample.picture->SetTexture(plainSample);
  RenderOutlines();
  StartRoutine(RenderInTurn());
}

Routine EffectSamples::RenderInTurn() {
  for (const Sample& sample : samples) {
    co_await Frames{1};
    sample.picture->SetTexture(sample.render());
  }
}

void EffectSamples::RenderOutlines() {
  sampledOutlineColor = OutlineColor();
  if (!PostProcessManager::Instance()->GetDefaultLinesSprite()) return;
  for (const Sample& sample : outlineSamples) sample.picture->SetTexture(sample.render());
}

TexturePtr EffectSamples::NewSample() const { return Texture::Create(side, side, TextureFormat::RGB24); }

TexturePtr EffectSamples::RenderEffect(const std::string& overlayId) {
  const TexturePtr effect = LoadEffectTexture(overlayId);
  if (!effect) return plainSample;
  if (effect->HasAlpha()) effect->SetPixels(effect->ReadPixels(TextureFormat::RGB24));

  const MaterialPtr material = effectMaterial->Copy();
  // A copy, so that no effect but the chosen one stays on the GPU.
  material->SetTexture("_BlendTexture", effect->Copy());
  material->SetTextureScale("_BlendTexture", Vec2{kEffectPart});
  material->SetTextureOffset("_BlendTexture", Vec2{0.5f - kEffectPart / 2});
  material->SetFloat("_BlendIntensity", 1);
  const TexturePtr sample = NewSample();
  Blit(plainSample, sample, material);
  return sample;
}

TexturePtr EffectSamples::RenderOutline(OutlineEffectType style) const {
  const auto manager = PostProcessManager::Instance();
  const TexturePtr lines = Texture::Create(kCloseUp, kCloseUp);
  CopyMiddle(manager->GetDefaultLinesSprite()->texture, lines, kCloseUp);
  manager->outlineHelper->ProcessOutlineTexture(lines, lines, style);

  const TexturePtr sample = NewSample();
  CopyMiddle(manager->GetDefaultColorSprite()->texture, sample, kCloseUp);
  outlineMaterial->SetColor(OutlineColor());
  const Rect whole{0, 0, 1, 1};
  Batch(sample, whole).DrawRect({lines, outlineMaterial}, {}, whole);
  return sample;
}

}  // namespace tinsel
