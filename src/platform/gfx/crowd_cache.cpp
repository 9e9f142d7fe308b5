/*
 * Draws a long run of renderers as a single quad that shows a stored picture of them. `FindCrowd`
 * picks the run, and `Draw` compares its fingerprints, its parent's place and the view with those
 * of the picture. From that it repaints everything, adds newcomers on top, or reuses the picture,
 * shifted by what the parent has moved since.
 */
#include "platform/gfx/crowd_cache.h"

#include "platform/core/clock.h"
#include "platform/gfx/batch.h"
#include "platform/gfx/renderer.h"
#include "platform/gfx/texture.h"
#include "platform/scene/transform.h"

namespace tinsel {
namespace {

/// In draws of a renderer.
constexpr std::size_t kSmallestCrowd = 100;
/// Moves that follow each other within this time are one movement.
constexpr float kRestSeconds = 0.2f;
/// A rough picture holds so many times the view's width and height, which leaves room to pan and zoom out.
constexpr float kRoughSpan = 1.5f;
/// How far a picture's pixels may be stretched.
constexpr float kMostStretch = 2.5f;

const Transform* ParentOf(const Renderer* renderer) { return renderer->GetTransform().Parent(); }

}  // namespace

std::span<Renderer* const> CrowdCache::FindCrowd(std::span<Renderer* const> renderers) {
  std::span<Renderer* const> longest;
  for (auto first = renderers.begin(); first != renderers.end();) {
    const auto isOutside = [&](const Renderer* other) {
      return !other->SortsWith(**first) || ParentOf(other) != ParentOf(*first) || !other->Fingerprint();
    };
    const auto end = std::find_if(first, renderers.end(), isOutside);
    if (end - first > std::ssize(longest)) longest = {first, end};
    // A renderer without a fingerprint ends its own run at once, so the extra step keeps the loop
    // from standing still.
    first = std::max(end, first + 1);
  }
  std::size_t draws = 0;
  for (const Renderer* renderer : longest) draws += renderer->DrawCount();
  return draws < kSmallestCrowd ? longest.first(0) : longest;
}

bool CrowdCache::IsMoving() const { return lastMoved && Time::RealtimeSinceStartup() - *lastMoved < kRestSeconds; }

bool CrowdCache::StillServes(const Affine& shift, const Rect& view) const {
  const Rect needed = shift.Inverse().Bounds(view);
  // With a view 10 high and a picture 15 high, zooming in 1.5 times needs 6.7, which serves, as
  // 6.7 * 2.5 exceeds 15; zooming in twice needs 5, which does not.
  return paintedView.Contains(needed.Min()) && paintedView.Contains(needed.Max()) &&
         needed.height * kMostStretch >= paintedView.height;
}

void CrowdCache::Draw(std::span<Renderer* const> crowd, Batch& batch) {
  const Vec2i size = batch.Target()->Size();
  if (!picture || picture->Size() != size) {
    picture = Texture::Create(size.x, size.y, TextureFormat::RGBA32);
    paintedView = {};
  }
  const Rect& view = batch.View();
  const Affine place = ParentOf(crowd.front()) ? ParentOf(crowd.front())->LocalToWorld() : Affine{};
  // One jump, such as a zoom-out, is no movement yet.
  const bool rough = IsMoving() && (isRough || place != lastPlace);
  // Stored after `rough` is settled, so a first change counts only for later frames.
  if (place != lastPlace && !paintedView.IsEmpty()) lastMoved = Time::RealtimeSinceStartup();
  lastPlace = place;

  std::vector<std::uint64_t> current(crowd.size());
  std::ranges::transform(crowd, current.begin(), &Renderer::Fingerprint);
  Affine shift = place * paintedPlace.Inverse();
  // At rest this runs in every frame, but with the same crowd, place and view it finds no
  // newcomers and neither clears nor draws.
  if (!rough || current != fingerprints || !StillServes(shift, view)) {
    const Vec2 margin = view.Size() * (rough ? (kRoughSpan - 1) / 2 : 0);
    const Rect wanted = Rect::Between(view.Min() - margin, view.Max() + margin);
    // Newcomers can be painted over the picture only if the old fingerprints, in order, begin the
    // new list; a removal or a change among them repaints all.
    const bool onlyGrew = wanted == paintedView && place == paintedPlace &&
                          std::ranges::mismatch(fingerprints, current).in1 == fingerprints.end();
    Batch painter(picture, wanted);
    if (!onlyGrew) painter.Clear(kClear);
    for (Renderer* renderer : crowd.subspan(onlyGrew ? fingerprints.size() : 0)) renderer->Draw(painter);
    paintedView = wanted;
    paintedPlace = place;
    fingerprints = std::move(current);
    shift = {};
  }
  isRough = rough;
  picture->SetFilter(rough ? FilterMode::Bilinear : FilterMode::Point);
  batch.DrawRect({picture}, shift, paintedView);
}

}  // namespace tinsel
