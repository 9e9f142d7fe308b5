#include "platform/gfx/crowd_cache.h"

#include "platform/gfx/batch.h"
#include "platform/gfx/renderer.h"
#include "platform/gfx/texture.h"

namespace tinsel {
namespace {

constexpr std::size_t kSmallestCrowd = 100;

}  // namespace

std::span<Renderer* const> CrowdCache::FindCrowd(std::span<Renderer* const> renderers) {
  std::span<Renderer* const> longest;
  for (auto first = renderers.begin(); first != renderers.end();) {
    const auto isOutside = [&](const Renderer* other) { return !other->SortsWith(**first) || !other->Fingerprint(); };
    const auto end = std::find_if(first, renderers.end(), isOutside);
    if (end - first > std::ssize(longest)) longest = {first, end};
    first = std::max(end, first + 1);
  }
  return longest.size() < kSmallestCrowd ? longest.first(0) : longest;
}

void CrowdCache::Draw(std::span<Renderer* const> crowd, Batch& batch) {
  const Vec2i size = batch.Target()->Size();
  if (!picture || picture->Size() != size) {
    picture = Texture::Create(size.x, size.y, TextureFormat::RGBA32, {.filter = FilterMode::Point});
    fingerprints.clear();
  }

  std::vector<std::uint64_t> current(crowd.size());
  std::ranges::transform(crowd, current.begin(), &Renderer::Fingerprint);
  const bool onlyGrew = view == batch.View() && std::ranges::mismatch(fingerprints, current).in1 == fingerprints.end();
  {
    Batch painter(picture, batch.View());
    if (!onlyGrew) painter.Clear(kClear);
    for (Renderer* renderer : crowd.subspan(onlyGrew ? fingerprints.size() : 0)) renderer->Draw(painter);
  }
  view = batch.View();
  fingerprints = std::move(current);
  batch.DrawRect({picture}, {}, view);
}

}  // namespace tinsel
