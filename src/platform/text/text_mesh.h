#pragma once

#include <optional>
#include <vector>

#include "platform/gfx/fwd.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_layout.h"

namespace tinsel {

/// The quads that draw a laid-out text, with fields as fine as its size on the target calls for.
class TextMesh {
 public:
  /// The texels to an em that keep a text sharp when it is drawn at `pixelsPerUnit`.
  static int ResolutionFor(const TextLayout& layout, float pixelsPerUnit);

  TextMesh(const RichText& text, const TextLayout& layout, const TextMaterial& material, int resolution);

  int Resolution() const { return resolution; }

  struct Placement {
    Affine toWorld;
    float pixelsPerUnit = 1;
    /// The colour of letters that no tag gives one. Its alpha holds for all of them, and for the outline.
    Color color;
    /// Multiplies every colour.
    Color tint = kWhite;
  };
  void Draw(Batch& batch, const Placement& placement) const;

 private:
  /// One pass over the text: its outline or its letters.
  struct Layer {
    int resolution;
    float growth;
    std::optional<Color> color;
  };
  struct Piece {
    TexturePtr page;
    Corners corners;
    Rect uv;
    std::optional<Color> color;
    float unitsPerTexel;
  };

  void AddLayer(const RichText& text, const TextLayout& layout, const Layer& layer);
  void AddGlyph(const PlacedGlyph& placed, const CharacterLook& look, const Layer& layer);
  void AddUnderline(Vec2 from, float width, const CharacterLook& look, const Layer& layer);
  void AddPiece(const AtlasGlyph& glyph, const Affine& emToBox, const CharacterLook& look, const Layer& layer);

  int resolution;
  float fontSize;
  std::vector<Piece> pieces;
};

}  // namespace tinsel
