/*
 * Turns lists of points into soft-edged, textured lines. The setters for points, draw end, width
 * and end cap only note what is wanted; `Rebuild` makes a mesh and picks a brush from that, and
 * drawing keeps to this pair until the next `Rebuild`. A finished mesh may be held by several
 * lines at once, so it is never altered, only replaced. What changes the picture goes through
 * `SetLook`, whose revision ends up in `Fingerprint`.
 */
#include "platform/gfx/lines/line_renderer.h"

#include <map>

#include "platform/core/redraw.h"
#include "platform/gfx/batch.h"
#include "platform/gfx/material.h"
#include "platform/gfx/texture.h"
#include "platform/scene/scene_object.h"

namespace tinsel {
namespace {

// A brush holds the tile and the ends in one texture, so that any number of lines are one draw call. It is one tile
// wide and four high; the room around the two pictures keeps them apart in its reduced copies.
constexpr float kBrushTiles = 4;
// In tiles from the bottom: the pictures cover 0.5 to 1.5 and 2.5 to 3.5, and their padding fills
// the rest of 0 to 4.
constexpr float kTileMiddle = 1, kCapMiddle = 3;

/// How far the triangles reach beyond the outline, for its soft edge.
constexpr float kFringePixels = 0.75f;

struct Shared {
  std::map<std::string, TexturePtr, std::less<>> brushes;
  MaterialPtr material = Material::Create("Lines/Brush");
  std::shared_ptr<const LineMesh> newestMesh;  // The copies of a stroke are rebuilt one after the other.
};
PerRun<Shared> shared;

/// Draws `picture` one unit high about `middle`, with its outermost rows drawn out for another half unit.
void DrawPadded(Batch& batch, const TexturePtr& picture, float left, float right, float middle) {
  // Half a row, so that the padding samples the centre of the outermost row and takes on its
  // colour alone.
  const float edge = picture ? 0.5f / picture->Height() : 0;
  const auto strip = [&](float bottom, float top, float bottomV, float topV) {
    batch.DrawRect({picture}, {}, Rect::Between({left, middle + bottom}, {right, middle + top}), kWhite,
                   Rect::Between({0, bottomV}, {1, topV}));
  };
  strip(-1, -0.5f, edge, edge);
  strip(-0.5f, 0.5f, 0, 1);
  strip(0.5f, 1, 1 - edge, 1 - edge);
}

/// Stretches or squeezes the last few of `total` tiles so that the line ends on a whole one, not on half a motif.
float EndOnWholeTile(float tiles, float total) {
  constexpr float kTilesAffected = 4;
  // A total of 10.4 tiles gives -0.4: the end moves to 10, 8.4 to 8.2, and 6.4 stays. A total of
  // 0.3 is stretched to one tile.
  const float surplus = std::max(1.f, std::round(total)) - total;
  return tiles + surplus * Clamp01(1 - (total - tiles) / std::clamp(total, 1e-3f, kTilesAffected));
}

TexturePtr MakeBrush(const TexturePtr& line, const TexturePtr& cap) {
  const int side = cap->Height();
  TexturePtr brush = Texture::Create(side, side * kBrushTiles, TextureFormat::RGBA32, {.wrap = WrapMode::Repeat});
  Batch batch(brush, {0, 0, 1, kBrushTiles});
  DrawPadded(batch, line, 0, 1, kTileMiddle);
  DrawPadded(batch, cap, 0, 0.5f, kCapMiddle);
  // Running from 1 back to 0.5 mirrors the cap. Both tips then meet where the texture wraps, so a
  // coordinate slightly below 0 in the fringe still finds a tip.
  DrawPadded(batch, cap, 1, 0.5f, kCapMiddle);
  return brush;
}

}  // namespace

LineRenderer& LineRenderer::Create(std::string name, LinePoints points, float width, LineJoin join) {
  SceneObject& object = SceneObject::Create(std::move(name));
  object.GetTransform().SetPosition({0, 0});
  return object.Add<LineRenderer>(std::move(points), width, join);
}

void LineRenderer::RegisterEndCap(std::string name, const TexturePtr& line, const TexturePtr& cap) {
  if (cap) shared->brushes[std::move(name)] = MakeBrush(line, cap);
}

LineRenderer::LineRenderer(LinePoints points, float width, LineJoin join)
    : points(std::move(points)), shape{width, join} {}

template <class T>
void LineRenderer::SetLook(T& field, T value) {
  if (Redraw::Set(field, std::move(value))) lookRevision = Redraw::Revision();
}

// The brush waits in `nextBrush`, since its layout only suits a mesh that has caps; `Rebuild`
// brings in both together. A line keeps the brush found here even if the name is registered anew.
void LineRenderer::SetEndCap(std::string_view name) {
  const auto found = shared->brushes.find(name);
  shape.capped = found != shared->brushes.end();
  nextBrush = shape.capped ? found->second : nullptr;
}

void LineRenderer::SetTexture(TexturePtr tile) {
  if (tile) tile->SetWrap(WrapMode::Repeat);
  SetLook(texture, std::move(tile));
}

void LineRenderer::SetTextureScale(float scale) { SetLook(textureScale, scale); }

void LineRenderer::SetColor(Color value) { SetLook(color, value); }

void LineRenderer::SetCopies(std::vector<Affine> places) { SetLook(copies, std::move(places)); }

void LineRenderer::Rebuild() {
  SetLook(brush, nextBrush);
  // `DrawEnd` is -1 for an empty list, which gives no points; an end of 3 gives the first four.
  // The list itself must not be null.
  const auto line = std::span(*points).first(std::max(DrawEnd() + 1, 0));
  if (mesh && mesh->IsBuiltFrom(line, shape)) return;

  auto& newest = shared->newestMesh;
  if (!newest || !newest->IsBuiltFrom(line, shape)) {
    // Other lines may hold the present mesh, so a copy is updated. Starting from this line's own
    // lets `Update` keep everything before the first changed point.
    auto next = mesh ? std::make_shared<LineMesh>(*mesh) : std::make_shared<LineMesh>();
    next->Update(line, shape);
    newest = std::move(next);
  }
  SetLook(mesh, newest);
}

void LineRenderer::Draw(Batch& batch) {
  const Affine& ownPlace = GetTransform().LocalToWorld();
  if (copies.empty()) return DrawAt(ownPlace, batch);
  for (const Affine& copy : copies) DrawAt(ownPlace * copy, batch);
}

Rect LineRenderer::WorldBounds(float pixelsPerUnit) const {
  if (!mesh || mesh->Triangles().empty() || !(pixelsPerUnit > 0)) return {};
  const Affine& ownPlace = GetTransform().LocalToWorld();
  const auto around = [&](const Affine& toWorld) {
    // The root of the determinant is the mean scale: 2 by 8 counts as 4. At 10 pixels per unit the
    // fringe is then 0.75 / 40 local units.
    const float fringe = kFringePixels / (std::sqrt(std::abs(toWorld.Determinant())) * pixelsPerUnit);
    return toWorld.Bounds(mesh->Bounds().Grown(fringe));
  };
  if (copies.empty()) return around(ownPlace);
  // Starts from a real box, because an empty one would pull the origin into the result.
  Rect all = around(ownPlace * copies.front());
  for (const Affine& copy : copies) {
    const Rect one = around(ownPlace * copy);
    all = Rect::Between(glm::min(all.Min(), one.Min()), glm::max(all.Max(), one.Max()));
  }
  return all;
}

void LineRenderer::DrawAt(const Affine& toWorld, Batch& batch) {
  const float pixelsPerUnit = std::sqrt(std::abs(toWorld.Determinant())) * batch.PixelScale();
  // Written as a negation so that NaN is turned away along with a scale of zero.
  if (!mesh || mesh->Triangles().empty() || !(pixelsPerUnit > 0)) return;
  const float fringe = kFringePixels / pixelsPerUnit;
  if (!batch.IsVisible(toWorld.Bounds(mesh->Bounds().Grown(fringe)))) return;

  const TexturePtr& picture = brush ? brush : texture;
  const float tilesHigh = brush ? kBrushTiles : 1;
  const float width = mesh->Shape().width, halfPixels = width / 2 * pixelsPerUnit;
  // With a half width of 5 pixels this is 1.15.
  const float reach = 1 + kFringePixels / halfPixels;  // Of the triangles, in half widths.
  const float shrink = picture ? picture->Height() / tilesHigh / (2 * halfPixels) : 1;

  const float tileLength = width * textureScale;
  const auto tilesAt = [&](float along) {
    return brush ? along / tileLength : EndOnWholeTile(along / tileLength, mesh->Length() / tileLength);
  };

  const auto& meshPoints = mesh->Points();
  const auto vertices = batch.AddTriangles({picture, shared->material}, meshPoints.size(), mesh->Triangles(), shrink);
  for (std::size_t i = 0; i < meshPoints.size(); ++i) {
    const LineMesh::Point& point = meshPoints[i];
    const bool inCap = i >= mesh->FirstCapPoint();
    // Both values carry on past the outline by the fringe, so at a cap's tip `inwards` is slightly
    // negative.
    const float across = point.side * reach, inwards = inCap ? 1 - point.along * reach : 1;
    const float middle = inCap ? kCapMiddle : brush ? kTileMiddle : 0.5f;
    // `params` holds the distances in pixels from the left edge, the right edge and the tip. They
    // are -0.75 at the outermost vertices and 0 on the outline, and between vertices they blend
    // linearly.
    vertices[i] = {.position = toWorld * (point.position + point.outward * fringe),
                   .uv = {inCap ? inwards / 2 : tilesAt(point.along), (middle + across / 2) / tilesHigh},
                   .color = color,
                   .params = Vec4(1 - across, 1 + across, inwards, 0) * halfPixels};
  }
}

std::uint64_t LineRenderer::Fingerprint() const {
  const Transform& own = GetTransform();
  const Vec2 position = own.LocalPosition(), scale = own.LocalScale();
  const float values[] = {position.x, position.y, scale.x, scale.y, own.LocalRotation()};
  const std::size_t place = std::hash<std::string_view>{}({reinterpret_cast<const char*>(values), sizeof values});
  // Setting the lowest bit keeps the result from being 0, which stands for no fingerprint. The
  // revision is doubled so that this bit costs it nothing.
  return (place + 2 * lookRevision * 0x9e3779b97f4a7c15) | 1;
}

}  // namespace tinsel
