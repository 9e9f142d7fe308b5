/*
 * Draws an image as a box, as nine slices or as tiles, and tests touches against its shape or its
 * texels. `Draw` sorts out the fit: sliced and tiled images go their own way with plain quads, and
 * the others get their rectangle and texture part from `PlaceIn`. These are then drawn from back
 * to front as shadow, image and border. `Hits` uses `PlaceIn` as well, to trace a touched point
 * back to a texel.
 */
#include "platform/ui/image.h"

#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/ui/box_painter.h"

namespace tinsel {
namespace {

/// Tiles are never smaller than this, so that their number stays bounded.
constexpr float kLeastTileSide = 4;

Rect Centred(const Rect& in, Vec2 size) { return Rect::Between(in.Center() - size / 2.f, in.Center() + size / 2.f); }

/// The largest rectangle of the proportions of `shape` in the middle of `in`.
Rect Contained(const Rect& in, Vec2 shape) {
  // The tighter side decides: a shape of 200 by 100 in a square of 100 is scaled by min(0.5, 1)
  // and becomes 100 by 50.
  return Centred(in, shape * std::min(in.width / shape.x, in.height / shape.y));
}

void DrawShadow(Batch& batch, const DrawState& state, const Box& caster, const BoxShadow& shadow) {
  Box box{.rect = caster.rect, .radius = caster.radius, .blur = shadow.blur};
  // The shadow fades with the image's top colour: at an alpha of 0.5 each, it is drawn with 0.25.
  box.top = box.bottom = shadow.color.WithAlpha(shadow.color.a * caster.top.a);
  box.rect = Rect::Between(box.rect.Min() + shadow.offset, box.rect.Max() + shadow.offset);
  // The image covers this part. The margin of 1 keeps the hole away from the image's soft edge,
  // and the intersection, taken after the offset, keeps it within the shadow.
  box.hidden = InsideOf(caster.rect, caster.radius, 1).Intersection(box.rect);
  DrawBox(batch, state, {nullptr, BoxMaterial(false)}, box);
}

}  // namespace

void Image::SetTexture(TexturePtr texture) {
  // A sprite that shows only a part is replaced even if the texture is the same, or the old part
  // would remain.
  if (texture != GetTexture() || (sprite && sprite->part)) SetSprite(Sprite::Create(std::move(texture)));
}

TexturePtr Image::GetTexture() const { return sprite ? sprite->texture : nullptr; }

Image::Placement Image::PlaceIn(const Rect& rect) const {
  Placement place{style.square ? Contained(rect, {1, 1}) : rect, sprite ? sprite->Uv() : Rect{0, 0, 1, 1}};
  if (sprite && fit == ImageFit::Contain) place.rect = Contained(place.rect, sprite->Size());
  if (sprite && fit == ImageFit::Cover) {
    // Works in the sprite's own units. For a sprite of 200 by 100 in a square, the middle 100 by
    // 100 is shown, so a full `uv` is cut to 0.25 to 0.75 across.
    const Rect shown = Contained({0, 0, sprite->Size().x, sprite->Size().y}, place.rect.Size());
    place.uv = Centred(place.uv, place.uv.Size() * shown.Size() / sprite->Size());
  }
  return place;
}

void Image::Draw(Batch& batch, const DrawState& state) {
  const Color top = GetColor(), bottom = style.bottomColor.value_or(top);
  // A border has its own colour, so an image that is itself transparent must still go on if it has
  // one.
  if (state.rect.IsEmpty() || (top.a <= 0 && bottom.a <= 0 && style.borderWidth <= 0)) return;
  // The other fits need a sprite's size. `DrawSliced` and `DrawTiled` rely on this check and use
  // `sprite` without one of their own.
  if (!sprite && fit != ImageFit::Stretch) return;
  if (fit == ImageFit::Sliced) return DrawSliced(batch, state);
  if (fit == ImageFit::Tiled) return DrawTiled(batch, state);

  const auto [rect, uv] = PlaceIn(state.rect);
  const Box box{.rect = rect, .radius = style.radius, .ring = style.ring, .top = top, .bottom = bottom, .uv = uv};
  if (style.shadow.color.a > 0) DrawShadow(batch, state, box, style.shadow);

  // With both parts of the x axis non-zero, the edges run at an angle and would look jagged as a
  // plain quad, so the box shader smooths them.
  const bool slanted = !sprite && state.toWorld.xAxis.x * state.toWorld.xAxis.y != 0;
  if (style.radius > 0 || style.ring > 0 || slanted) {
    const MaterialPtr& shaping = GetMaterial() ? GetMaterial() : BoxMaterial(sprite != nullptr);
    DrawBox(batch, state, {GetTexture(), MaterialForRendering(shaping)}, box);
  } else {
    DrawPlainBox(batch, state, {GetTexture(), MaterialForRendering(GetMaterial())}, box);
  }

  if (style.borderWidth > 0) {
    Box border{.rect = rect, .radius = style.radius, .ring = style.borderWidth};
    border.top = border.bottom = style.borderColor;
    DrawBox(batch, state, {nullptr, BoxMaterial(false)}, border);
  }
}

void Image::DrawSliced(Batch& batch, const DrawState& state) {
  const Vec2 low{sprite->border.left, sprite->border.bottom}, high{sprite->border.right, sprite->border.top};
  const Rect &rect = state.rect, uv = sprite->Uv();
  // Shrinks the borders on an axis where they do not fit: 30 + 30 texels in a width of 40 get 40 /
  // 60 of a unit each, so both sides are 20 wide. The small lower limit avoids dividing by zero
  // without borders.
  const Vec2 unit = glm::min(Vec2{unitsPerTexel}, rect.Size() / glm::max(low + high, Vec2{1e-3f}));
  const Vec2 texel = uv.Size() / sprite->Size();
  const Vec2 cuts[] = {rect.Min(), rect.Min() + low * unit, rect.Max() - high * unit, rect.Max()};
  // These cuts keep the full border even where `unit` has shrunk, so corners are squeezed rather
  // than cropped.
  const Vec2 uvCuts[] = {uv.Min(), uv.Min() + low * texel, uv.Max() - high * texel, uv.Max()};
  const auto slice = [](const Vec2* at, int x, int y) {
    return Rect::Between({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
  };

  const Paint paint{sprite->texture, MaterialForRendering(GetMaterial())};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Slices without width or height occur where a border is 0 or the borders use up the whole
      // side.
      if (slice(cuts, x, y).IsEmpty()) continue;
      batch.DrawRect(paint, state.toWorld, slice(cuts, x, y), GetColor() * state.tint, slice(uvCuts, x, y));
    }
  }
}

void Image::DrawTiled(Batch& batch, const DrawState& state) {
  const Vec2 tile = glm::max(sprite->Size() * unitsPerTexel, Vec2{kLeastTileSide});
  const Rect &rect = state.rect, uv = sprite->Uv();
  // Rounded up to cover the remainder: a width of 100 with tiles of 40 takes 3, the last of which
  // is cut to 20.
  const Vec2i count = glm::ceil(rect.Size() / tile);

  const Paint paint{sprite->texture, MaterialForRendering(GetMaterial())};
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Vec2 corner = rect.Min() + tile * Vec2(x, y);
      // The far edge is computed just as the next tile's `corner` is, so rounding cannot open a
      // gap between them.
      const Rect piece = Rect::Between(corner, rect.Min() + tile * Vec2(x + 1, y + 1)).Intersection(rect);
      // Tiles are cut only at their far sides, so the part starts at the minimum; a piece 20 wide
      // out of 40 shows half of the sprite.
      const Rect part = Rect::Between(uv.Min(), uv.Min() + uv.Size() * piece.Size() / tile);
      batch.DrawRect(paint, state.toWorld, piece, GetColor() * state.tint, part);
    }
  }
}

bool Image::Hits(Vec2 point, const Rect& rect) const {
  if (alphaHitThreshold <= 0 || !sprite) return Graphic::Hits(point, rect);
  // An empty rectangle would lead to a division by zero below.
  if (rect.IsEmpty()) return false;
  const auto [shown, uv] = PlaceIn(rect);
  if (!shown.Contains(point)) return false;
  // Goes from the point to a fraction of the shown rectangle, then to `uv`, then to texels: a
  // quarter of the way across a `uv` from 0.5 to 1 is 0.625, or texel 160 of 256.
  const Vec2 texel = (uv.Min() + (point - shown.Min()) / shown.Size() * uv.Size()) * Vec2(sprite->texture->Size());
  return Color::From(sprite->texture->PixelAt(int(texel.x), int(texel.y))).a >= alphaHitThreshold;
}

}  // namespace tinsel
