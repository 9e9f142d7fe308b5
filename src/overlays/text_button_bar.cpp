#include "overlays/text_button_bar.h"

#include "overlays/overlay_geometry.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/tweens.h"

namespace tinsel {
namespace {

constexpr float kCrossingSeconds = 0.25f;
/// Less than this many of the toolset's units is rounding, which must not send it across.
constexpr float kLeastMove = 0.5f;

}  // namespace

void TextButtonBar::ShowStyle(TextStyle style) {
  boldButtonActiveSprite->SetActive(HasStyle(style, TextStyle::Bold));
  italicButtonActiveSprite->SetActive(HasStyle(style, TextStyle::Italic));
  underlineButtonActiveSprite->SetActive(HasStyle(style, TextStyle::Underline));
}

void TextButtonBar::LateUpdate() {
  if (crossing.IsActive()) return;
  Transform& bar = GetTransform();
  const float side = bar.AnchorMin().y > 0.5f ? 1 : -1;
  const Vec2 move = MoveIntoRoom(side);
  if (std::abs(move.y) > kLeastMove && std::abs(MoveIntoRoom(-side).y) < std::abs(move.y) - kLeastMove) {
    return Cross(side);
  }
  bar.SetAnchoredPosition(Vec2{0, side * distance} + move);
}

Vec2 TextButtonBar::MoveIntoRoom(float side) const {
  const Transform& bar = GetTransform();
  const Transform& frame = *bar.Parent();
  const Rect edges = frame.LocalRect();
  const Vec2 middle = {edges.Center().x, side > 0 ? edges.Max().y + distance : edges.y - distance};
  Corners corners = bar.LocalRect().GetCorners();
  for (Vec2& corner : corners) corner = frame.TransformPoint(middle + corner);
  const Vec2 origin = frame.TransformPoint({0, 0});
  // Past that along the text it would no longer touch it, and across it, it would stand beyond the other side.
  const Vec2 reach = {(edges.width + bar.Size().x) / 2, edges.height + 2 * distance};
  return SlideInto(corners, frame.TransformPoint({1, 0}) - origin, frame.TransformPoint({0, 1}) - origin, ObjectRoom(),
                   reach);
}

void TextButtonBar::Cross(float side) {
  Transform& bar = GetTransform();
  bar.SetAnchoredPosition({bar.AnchoredPosition().x, -side * distance});
  crossing = TweenValue(
      bar, [&bar] { return bar.AnchorMin(); }, [&bar](Vec2 anchor) { bar.SetAnchors(anchor, anchor); },
      Vec2{0.5f, side > 0 ? 0 : 1}, kCrossingSeconds);
}

}  // namespace tinsel
