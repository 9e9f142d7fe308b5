#include "platform/text/glyph_atlas.h"

#include <map>
#include <set>

#include "platform/core/per_run.h"
#include "platform/gfx/texture.h"
#include "platform/text/distance_field.h"

namespace tinsel {
namespace {

constexpr int kPageSide = 1024;
constexpr int kGap = 1;
/// With more pages than this, the atlas starts afresh. Texts on show keep the pages that they use. Before a page is
/// made, those that no text holds any more are given up with their glyphs.
constexpr int kMaxPages = 24;
constexpr float kDotRadius = 0.03f;

/// The page that is being filled, row by row.
struct Shelves {
  TexturePtr page;
  Vec2i next;
  int rowHeight = 0;

  /// Moves `next` to a free place of this size; false when the page is full.
  bool MakeRoom(Vec2i size) {
    if (next.x + size.x > kPageSide) next = {0, next.y + std::exchange(rowHeight, 0) + kGap};
    return page && next.y + size.y <= kPageSide;
  }
};

class GlyphAtlas {
 public:
  AtlasGlyph Find(const GlyphKey& key) {
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    if (pageCount > kMaxPages) *this = {};
    return glyphs[key] = Add(key);
  }

 private:
  AtlasGlyph Add(const GlyphKey& key) {
    const float em = key.resolution;
    const DistanceField field = MakeDistanceField(
        key.id == GlyphKey::kDot ? OutlineOfDot(kDotRadius * em) : OutlineOfGlyph(key.font, key.id, em),
        key.growth * em / 1000);
    const Vec2i size{field.bitmap.width, field.bitmap.height};
    if (size.x == 0 || size.x > kPageSide || size.y > kPageSide) return {};

    Shelves& shelves = shelvesByResolution[key.resolution];
    if (!shelves.MakeRoom(size)) {
      GiveUpUnheldPages();
      shelves = {Texture::Create(kPageSide, kPageSide, TextureFormat::Alpha8, {.mipmaps = Mipmaps::Never})};
      ++pageCount;
    }
    const Vec2i at = shelves.next;
    shelves.page->SetPixels(at.x, at.y, field.bitmap);
    shelves.next.x += size.x + kGap;
    shelves.rowHeight = std::max(shelves.rowHeight, size.y);
    return {shelves.page, Rect::Between(Vec2(at) / float{kPageSide}, Vec2(at + size) / float{kPageSide}),
            Rect::Between(field.corner / em, (field.corner + Vec2(size)) / em)};
  }

  void GiveUpUnheldPages() {
    std::map<const Texture*, long> ownHolds;
    for (const auto& [key, glyph] : glyphs) ++ownHolds[glyph.page.get()];
    for (const auto& [resolution, shelves] : shelvesByResolution) ++ownHolds[shelves.page.get()];
    std::set<const Texture*> unheld;
    const auto look = [&](const TexturePtr& page) {
      if (page && page.use_count() == ownHolds[page.get()]) unheld.insert(page.get());
    };
    for (const auto& [key, glyph] : glyphs) look(glyph.page);
    for (const auto& [resolution, shelves] : shelvesByResolution) look(shelves.page);

    std::erase_if(glyphs, [&](const auto& entry) { return unheld.contains(entry.second.page.get()); });
    for (auto& [resolution, shelves] : shelvesByResolution) {
      if (unheld.contains(shelves.page.get())) shelves = {};
    }
    pageCount -= static_cast<int>(unheld.size());
  }

  std::map<GlyphKey, AtlasGlyph> glyphs;
  /// Each resolution has pages of its own, so that the small labels of a screen share one.
  std::map<int, Shelves> shelvesByResolution;
  int pageCount = 0;
};

PerRun<GlyphAtlas> atlas;

}  // namespace

AtlasGlyph FindGlyph(const GlyphKey& key) { return atlas->Find(key); }

}  // namespace tinsel
