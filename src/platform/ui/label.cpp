/*
 * Turns a string into drawn text in three cached steps: shaping the characters, laying out lines
 * in the object's rectangle, and building a mesh. Setters drop the steps that a change touches;
 * measuring, link lookup and `Draw` rebuild them on demand, so measures hold without a drawing
 * first. The string is given directly or comes from a term, which is translated again when the
 * language changes.
 */
#include "platform/ui/label.h"

#include <limits>

#include "platform/gfx/batch.h"
#include "platform/scene/transform.h"
#include "platform/text/localization.h"
#include "platform/text/text_mesh.h"
#include "platform/text/unicode.h"

namespace tinsel {

/// Each step is worked out from the one before when it is first needed.
struct Label::Cache {
  std::optional<ShapedText> shaped;
  std::optional<TextLayout> layout;
  Rect layoutBox;
  std::optional<TextMesh> mesh;
};

Label::Label() : cache(std::make_unique<Cache>()) {}
// Defined here because `Cache` is incomplete in the header, where its `unique_ptr` could not
// delete it.
Label::~Label() = default;

void Label::SetText(std::string_view value) {
  if (!term.empty()) Localization::OnLanguageChanged.RemoveAll(this);
  Show(value);
  // Cleared last, since `value` may be a view of `term` itself, as when `Term()` is passed in.
  term.clear();
}

std::string Label::ParsedText() const { return EncodeUtf8(Read().characters); }

void Label::SetShowsTags(bool value) {
  if (Redraw::Set(showsTags, value)) Reshape();
}

RichText Label::Read() const { return showsTags ? PlainRichText(text, style) : ParseRichText(text, style); }

void Label::SetTerm(std::string_view value) {
  if (value.empty()) return SetText("");
  // Subscribes on the change from no term to one, so that a second term does not add the handler
  // twice.
  if (term.empty()) Localization::OnLanguageChanged.Add(this, &Label::ShowTerm);
  term = value;
  ShowTerm();
}

void Label::SetIcon(char32_t icon) {
  SetFont(Font::Icons());
  SetText(EncodeUtf8(icon));
}

void Label::SetFont(Font value) {
  if (Redraw::Set(font, value)) Reshape();
}

void Label::SetStyle(TextStyle value) {
  if (Redraw::Set(style, value)) Reshape();
}

void Label::SetAutoSize(float minSize, float maxSize) {
  SetFormat({minSize, maxSize, format.wrap, format.align, format.verticalAlign, format.lineSpacing});
}

void Label::SetAlignment(TextAlign align, TextVerticalAlign verticalAlign) {
  SetFormat({format.minSize, format.maxSize, format.wrap, align, verticalAlign, format.lineSpacing});
}

void Label::SetFormat(const TextFormat& value) {
  if (!Redraw::Set(format, value)) return;
  // The shaped text does not depend on the format and stays. `LaidOut` drops the mesh when it
  // makes the new layout.
  cache->layout.reset();
  Layout::Invalidate();
}

void Label::SetTextMaterial(const TextMaterial& value) {
  if (Redraw::Set(textMaterial, value)) cache->mesh.reset();
}

Vec2 Label::RenderedValues() const { return LaidOut().bounds.Size(); }
Vec2 Label::PreferredValues() const { return PreferredValues(std::numeric_limits<float>::infinity()); }
Vec2 Label::PreferredValues(float width) const { return MeasureText(Shaped(), format, width); }
bool Label::Overflows() const { return LaidOut().overflows; }

std::optional<std::string> Label::LinkAt(Vec2 worldPoint) const {
  const Vec2 point = GetTransform().LocalToWorld().Inverse() * worldPoint;
  const RichText& source = Shaped().source;
  for (const PlacedGlyph& placed : LaidOut().glyphs) {
    const int link = source.looks[placed.glyph.character].link;
    if (link != CharacterLook::kNoLink && placed.cell.Contains(point)) return source.links[link];
  }
  return std::nullopt;
}

void Label::Draw(Batch& batch, const DrawState& state) {
  if (text.empty() || GetColor().a * state.tint.a <= 0) return;
  const TextLayout& layout = LaidOut();
  if (!(layout.fontSize > 0)) return;

  // Letters may lean out of their lines a little.
  Corners reach = layout.bounds.Grown(layout.fontSize).GetCorners();
  for (Vec2& corner : reach) corner = state.toWorld * corner;
  if (!batch.IsVisible(Rect::Around(reach))) return;

  const float pixelsPerUnit = state.PixelsPerUnit();
  const int resolution = TextMesh::ResolutionFor(layout, pixelsPerUnit);
  // `LaidOut` above has already dropped a mesh made for another layout, so what remains to compare
  // is the resolution, which depends on the scale of drawing.
  if (!cache->mesh || cache->mesh->Resolution() != resolution) {
    cache->mesh.emplace(Shaped().source, layout, textMaterial, resolution);
  }
  cache->mesh->Draw(batch, {state.toWorld, pixelsPerUnit, GetColor(), state.tint});
}

void Label::Show(std::string_view value) {
  if (Redraw::Set(text, value)) Reshape();
}

void Label::ShowTerm() { Show(Localization::Translate(term)); }

void Label::Reshape() {
  *cache = {};
  Layout::Invalidate();
}

const ShapedText& Label::Shaped() const {
  if (!cache->shaped) cache->shaped = Shape(Read(), font);
  return *cache->shaped;
}

const TextLayout& Label::LaidOut() const {
  const Rect box = GetTransform().LocalRect();
  // The label is not told when its rectangle changes, so the box is compared at each call. The
  // mesh was built from the old layout and goes with it.
  if (!cache->layout || cache->layoutBox != box) {
    cache->layout = LayOutText(Shaped(), format, box);
    cache->layoutBox = box;
    cache->mesh.reset();
  }
  return *cache->layout;
}

}  // namespace tinsel
