#include "overlays/text_button_bar.h"

#include "canvas/canvas_background.h"
#include "overlays/overlay_geometry.h"
#include "platform/scene/application.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/tweens.h"

namespace tinsel {
namespace {

/// The part of the screen's height that the colouring tools leave free.
constexpr float kViewBottom = 0.34f, kViewTop = 0.94f;
constexpr float kCrossingSeconds = 0.25f;

}  // namespace

void TextButtonBar::ShowStyle(TextStyle style) {
  boldButtonActiveSprite->SetActive(HasStyle(style, TextStyle::Bold));
  italicButtonActiveSprite->SetActive(HasStyle(style, TextStyle::Italic));
  underlineButtonActiveSprite->SetActive(HasStyle(style, TextStyle::Underline));
}

void TextButtonBar::Update() {
  if (crossing.IsActive()) return;
  if (CheckIfButtonBarIsOverBorder() && IsOppositeButtonBarPositionInView()) ButtonBarAnimationStarted();
}

void TextButtonBar::LateUpdate() {
  Transform& bar = GetTransform();
  const Transform& frame = *bar.Parent();
  const Vec2 along = frame.TransformPoint({1, 0}) - frame.TransformPoint({0, 0});
  const float slid = bar.AnchoredPosition().x;
  Corners unmoved = bar.WorldCorners();
  for (Vec2& corner : unmoved) corner -= slid * along;
  const Rect view = Rect::Around(CanvasBackground::Instance()->DeviceMaxDrawingViewPortScreenSpaceCorners());
  // Past that it would no longer touch the text that it belongs to.
  const float reach = (frame.Size().x + bar.Size().x) / 2;
  bar.SetAnchoredPosition({SlideAcross(unmoved, along.x, view.Min().x, view.Max().x, reach), bar.AnchoredPosition().y});
}

void TextButtonBar::ButtonBarAnimationStarted() {
  Transform& bar = GetTransform();
  bar.SetAnchoredPosition(bar.AnchoredPosition() * Vec2{1, -1});
  crossing = TweenValue(
      bar, [&bar] { return bar.AnchorMin(); }, [&bar](Vec2 anchor) { bar.SetAnchors(anchor, anchor); },
      Vec2{0.5f, bar.AnchoredPosition().y < 0 ? 0 : 1}, kCrossingSeconds);
}

bool TextButtonBar::CheckIfButtonBarIsOverBorder(Vec2 shift) const {
  const Rect view = Rect::Between(Screen::Size() * Vec2{0, kViewBottom}, Screen::Size() * Vec2{1, kViewTop});
  const auto isOut = [&](int i) { return !view.Contains(buttonBarBorderDetectors[i]->Position() + shift); };
  return (isOut(0) && isOut(1)) || (isOut(2) && isOut(3));
}

bool TextButtonBar::IsOppositeButtonBarPositionInView() const {
  // Across the text, not along it, where the bar may have slid.
  const Transform& frame = *GetTransform().Parent();
  const Vec2 across = glm::normalize(frame.TransformPoint({0, 1}) - frame.TransformPoint({0, 0}));
  const Vec2 toCentre = frame.Position() - GetTransform().Position();
  return !CheckIfButtonBarIsOverBorder(2.f * glm::dot(toCentre, across) * across);
}

}  // namespace tinsel
