/*
 * Turns a FreeType glyph, or a circle, into straight edges no longer than kLongestEdge. FreeType's
 * walk drives a Pen, which remembers where the last segment ended and appends the next edges from
 * there. Curves are first cut into chords, and each chord is then split like any other line.
 */
#include "platform/text/glyph_outline.h"

#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "platform/text/font_face.h"

namespace tinsel {
namespace {

constexpr float kTolerance = 0.03f;
/// Short edges can be judged by their middle, and touch few texels.
constexpr float kLongestEdge = 8;

/// Follows FreeType's walk along a glyph.
struct Pen {
  float scale = 1;
  Vec2 at;
  GlyphOutline edges;

  Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }

  void LineTo(Vec2 end) {
    const Vec2 start = at;
    // A length of 20 gives 3 edges. A length of zero gives none, so closing a contour that is
    // already back at its start adds no empty edge.
    const int steps = static_cast<int>(std::ceil(glm::distance(start, end) / kLongestEdge));
    for (int i = 1; i <= steps; ++i) {
      // The last step takes `end` itself, so that rounding leaves no gap before the next edge.
      const Vec2 next = i == steps ? end : start + (end - start) * (static_cast<float>(i) / steps);
      edges.push_back({std::exchange(at, next), next});
    }
  }

  void CurveTo(Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 a = at;
    // A cubic in n equal steps strays from its chords by at most 3/4 of its largest second difference over n squared.
    const float bend = std::max(glm::length(a - 2.f * b + c), glm::length(b - 2.f * c + d));
    // A bend of 2 units gives the root of 50, so 8 steps. No bend gives 0, and the line to `d`
    // below still draws the whole curve.
    const int steps = static_cast<int>(std::ceil(std::sqrt(0.75f * bend / kTolerance)));
    for (int i = 1; i < steps; ++i) {
      const float t = static_cast<float>(i) / steps;
      const float s = 1 - t;
      LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
    LineTo(d);
  }
};

constexpr FT_Outline_Funcs kPenMoves{
    .move_to =
        [](const FT_Vector* to, void* user) {
          Pen& pen = *static_cast<Pen*>(user);
          pen.at = pen.Point(to);
          return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
          Pen& pen = *static_cast<Pen*>(user);
          pen.LineTo(pen.Point(to));
          return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
          Pen& pen = *static_cast<Pen*>(user);
          const Vec2 pull = pen.Point(control);
          // The same curve as a cubic: its inner control points lie two thirds of the way from
          // each end to the quadratic's one.
          pen.CurveTo(Lerp(pull, pen.at, 1 / 3.f), Lerp(pull, pen.Point(to), 1 / 3.f), pen.Point(to));
          return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
          Pen& pen = *static_cast<Pen*>(user);
          pen.CurveTo(pen.Point(first), pen.Point(second), pen.Point(to));
          return 0;
        },
};

}  // namespace

GlyphOutline OutlineOfGlyph(Font font, std::uint32_t glyph, float emSize) {
  const FT_Face face = FaceOf(font);
  // FreeType answers zero for success, so a glyph that fails to load comes back empty, like a
  // blank one.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
  Pen pen{.scale = emSize / kFaceUnitsPerEm};
  if (FT_Outline_Decompose(&face->glyph->outline, &kPenMoves, &pen)) return {};
  // A member of a local is not moved by a plain return, which would copy the edges.
  return std::move(pen.edges);
}

GlyphOutline OutlineOfDot(float radius) {
  constexpr int kSides = 48;
  Pen pen{.at = {radius, 0}};
  // The last step has an angle of 0 rather than 360 degrees, so the circle closes on exactly the
  // point where it began.
  for (int i = 1; i <= kSides; ++i) pen.LineTo(Rotated({radius, 0}, 360.f * (i % kSides) / kSides));
  return std::move(pen.edges);
}

}  // namespace tinsel
