#pragma once

#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/gfx/fwd.h"
#include "platform/text/font.h"

namespace tinsel {

/// One distance field in the atlas.
struct GlyphKey {
  /// Stands for a round dot, from which underlines are stretched.
  static constexpr std::uint32_t kDot = ~0u;

  Font font;
  std::uint32_t id = kDot;
  /// Texels to an em.
  int resolution = 0;
  /// How far the shape is grown on every side, in thousandths of an em.
  int growth = 0;

  auto operator<=>(const GlyphKey&) const = default;
};

struct AtlasGlyph {
  /// None for a glyph that draws nothing.
  TexturePtr page;
  Rect uv;
  /// Where the field lies about the pen, in ems.
  Rect bounds;
};

/// The field for `key`, made on first use. It stays as it is for as long as its page is held.
AtlasGlyph FindGlyph(const GlyphKey& key);

}  // namespace tinsel
