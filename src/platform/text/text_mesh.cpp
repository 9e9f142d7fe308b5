/*
 * Builds the quads of a laid-out text once, so that they can be drawn many times under different
 * placements. Each layer walks the glyphs in runs of one look on one line and collects pieces,
 * which hold an atlas page and corners in the units of the box. Colour and edge steepness are
 * worked out only on drawing, so a new placement needs no new mesh, whereas the resolution is
 * fixed on construction.
 */
#include "platform/text/text_mesh.h"

#include "platform/core/per_run.h"
#include "platform/gfx/batch.h"
#include "platform/gfx/material.h"
#include "platform/text/distance_field.h"

namespace tinsel {
namespace {

/// A field that is magnified much has blunt corners, so larger letters get finer ones. Long texts do not, since making
/// so many would be felt.
struct Fineness {
  int resolution;
  float abovePixels;
  std::size_t upToGlyphs;
};
constexpr Fineness kFiner[] = {{320, 260, 80}, {128, 72, 300}};
constexpr int kPlainResolution = 48;
/// An outline has no sharp corners to keep.
constexpr int kFinestOutline = 128;
// In ems too, as it becomes the growth of a field.
constexpr float kWidestOutline = 0.25f;

// In ems.
constexpr float kItalicSlant = 0.2f;
constexpr float kItalicPivot = 0.3f;
constexpr float kUnderlineDepth = 0.13f;

/// Below this steepness, the edges of a field's quad would show.
constexpr float kSoftestEdge = 1.25f;

PerRun<MaterialPtr> fieldMaterial;

int GrowthOf(const CharacterLook& look, float extra) {
  // Whole thousandths let equal looks share a field, since the atlas compares keys exactly. Bold
  // alone gives 22, and bold with an outline of 0.1 em gives 122.
  return RoundToInt(1000 * (extra + (HasStyle(look.style, TextStyle::Bold) ? kBoldGrowth : 0)));
}

/// The part of `rect` between two fractions of its width.
Rect Slice(const Rect& rect, float from, float to) {
  return {rect.x + from * rect.width, rect.y, (to - from) * rect.width, rect.height};
}

}  // namespace

int TextMesh::ResolutionFor(const TextLayout& layout, float pixelsPerUnit) {
  // The finest comes first and the first match wins. At 300 pixels to an em, up to 80 glyphs get
  // 320 texels, up to 300 get 128, and longer texts get 48.
  for (const Fineness& finer : kFiner) {
    if (layout.fontSize * pixelsPerUnit > finer.abovePixels && layout.glyphs.size() <= finer.upToGlyphs) {
      return finer.resolution;
    }
  }
  return kPlainResolution;
}

TextMesh::TextMesh(const RichText& text, const TextLayout& layout, const TextMaterial& material, int resolution)
    : resolution(resolution), fontSize(layout.fontSize) {
  // The whole outline goes first, so that it covers no neighbouring letter.
  if (material.outlineWidth > 0) {
    AddLayer(
        text, layout,
        {std::min(resolution, kFinestOutline), std::min(material.outlineWidth, kWidestOutline), material.outlineColor});
  }
  // Without a colour of its own, this layer shows the colours of the characters, while the outline
  // has one colour throughout.
  AddLayer(text, layout, {resolution, 0, std::nullopt});
}

void TextMesh::AddLayer(const RichText& text, const TextLayout& layout, const Layer& layer) {
  const auto lookOf = [&](const PlacedGlyph& placed) -> const CharacterLook& {
    return text.looks[placed.glyph.character];
  };
  for (auto first = layout.glyphs.begin(); first != layout.glyphs.end();) {
    const CharacterLook& look = lookOf(*first);
    // All glyphs of a line get their pen height from the same sum, so comparing floats exactly is
    // enough to tell lines apart.
    const auto end = std::find_if(first + 1, layout.glyphs.end(), [&](const PlacedGlyph& placed) {
      return placed.pen.y != first->pen.y || lookOf(placed) != look;
    });
    // The underline is added before the letters of its run, so they are drawn over it. It ends
    // where the last cell does, which takes in spaces.
    if (HasStyle(look.style, TextStyle::Underline)) {
      AddUnderline(first->pen, (end - 1)->cell.Max().x - first->pen.x, look, layer);
    }
    for (; first != end; ++first) AddGlyph(*first, look, layer);
  }
}

void TextMesh::AddGlyph(const PlacedGlyph& placed, const CharacterLook& look, const Layer& layer) {
  const float slant = HasStyle(look.style, TextStyle::Italic) ? kItalicSlant : 0;
  // A point at height y moves by 0.2 * (y - 0.3) em: the baseline goes 0.06 to the left and a
  // height of 0.8 goes 0.1 to the right, so the letter leans about its middle.
  const Affine leaning{.yAxis = {slant, 1}, .origin = {-slant * kItalicPivot, 0}};
  AddPiece(FindGlyph({placed.glyph.font, placed.glyph.id, layer.resolution, GrowthOf(look, layer.growth)}),
           Affine::From(placed.pen, 0, Vec2(fontSize)) * leaning * Affine{.origin = placed.glyph.offset}, look, layer);
}

void TextMesh::AddUnderline(Vec2 from, float width, const CharacterLook& look, const Layer& layer) {
  // The two halves of a dot, with its middle column drawn out between them.
  const AtlasGlyph dot = FindGlyph({.resolution = layer.resolution, .growth = GrowthOf(look, layer.growth)});
  const Affine start = Affine::From(from, 0, Vec2(fontSize)) * Affine{.origin = {0, -kUnderlineDepth}};
  // The shift comes after the scaling, so here `width` is in the units of the box.
  const Affine end = Affine{.origin = {width, 0}} * start;
  AddPiece({dot.page, Slice(dot.uv, 0, 0.5f), Slice(dot.bounds, 0, 0.5f)}, start, look, layer);
  AddPiece({dot.page, Slice(dot.uv, 0.5f, 1), Slice(dot.bounds, 0.5f, 1)}, end, look, layer);
  // `start` scales this rectangle, so its width must be in ems: 60 units at a font size of 20 are
  // 3.
  const Rect middle{dot.bounds.Center().x, dot.bounds.y, width / fontSize, dot.bounds.height};
  // A slice from 0.5 to 0.5 has no width, so the whole bar samples the middle column of the dot.
  AddPiece({dot.page, Slice(dot.uv, 0.5f, 0.5f), middle}, start, look, layer);
}

void TextMesh::AddPiece(const AtlasGlyph& glyph, const Affine& emToBox, const CharacterLook& look, const Layer& layer) {
  // Glyphs that draw nothing, such as spaces, leave no piece behind.
  if (!glyph.page) return;
  Piece piece{glyph.page, glyph.bounds.GetCorners(), glyph.uv, layer.color, fontSize / layer.resolution};
  for (Vec2& corner : piece.corners) corner = emToBox * corner;
  // With neither a layer colour nor a look's own, the colour stays empty and Draw takes that of
  // the placement.
  if (!layer.color && look.color) piece.color = Color::From(*look.color);
  pieces.push_back(std::move(piece));
}

void TextMesh::Draw(Batch& batch, const Placement& placement) const {
  // Made on the first draw and then shared by all meshes.
  if (!*fieldMaterial) fieldMaterial = Material::Create("Text/DistanceField");
  Paint paint{.material = *fieldMaterial};
  for (const Piece& piece : pieces) {
    if (paint.texture != piece.page) paint.texture = piece.page;
    // The placement's alpha fades a piece's own colour too: 0.5 and 0.5 give 0.25.
    const Color color = piece.color ? piece.color->WithAlpha(piece.color->a * placement.color.a) : placement.color;
    // Twice the reach of the field, turned from texels into units and then into pixels, so edges
    // keep their sharpness on screen as the text grows.
    const float steepness = std::max(2 * kFieldReach * piece.unitsPerTexel * placement.pixelsPerUnit, kSoftestEdge);
    const Corners uv = piece.uv.GetCorners();
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
      quad[i] = {placement.toWorld * piece.corners[i], uv[i], color * placement.tint, {steepness, 0, 0, 0}};
    }
    batch.DrawQuad(paint, quad);
  }
}

}  // namespace tinsel
