/*
 * Implements the chainable calls that build a scene tree: most of them find or add a component on
 * the node's object, change it and return the node. Calls that change a layout component go
 * through LayoutPart or call Layout::Invalidate themselves. Span, Pin and the calls built on them
 * take the node out of its parent's layout group before they write its anchors, while Inset, Move
 * and Pivot adjust the rectangle left by earlier calls, so the order of a chain matters. The look
 * is a BoxStyle, which Restyle copies, edits and sets back.
 */
#include "scenes/node.h"

#include <deque>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/type_name.h"
#include "platform/gfx/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace tinsel {
namespace {

/// The node's component of that kind, which the caller is about to change.
template <class T>
T& LayoutPart(Node node) {
  // The layout is marked before the caller writes through the reference, so this relies on it
  // being worked out later and not within this call.
  Layout::Invalidate();
  return node.GetOrAdd<T>();
}

// Edits a copy and sets it back whole, so that what `change` leaves alone, such as the radius from
// an earlier call, survives.
Node Restyle(Node node, auto change) {
  Image& image = node.GetOrAdd<Image>();
  BoxStyle style = image.Style();
  change(style);
  image.SetStyle(style);
  return node;
}

// Shared by Row and Column. A second call on the same node reuses its LineLayout, so padding and
// `across` stay as they were.
Node Line(Node node, Axis axis, float gap, Align justify) {
  auto& line = LayoutPart<LineLayout>(node);
  line.axis = axis;
  line.gap = gap;
  line.justify = justify;
  return node;
}

/// Gives up stretching along an axis (0 for x, 1 for y), for a place in the middle.
void Unstretch(Transform& transform, int axis) {
  Vec2 min = transform.AnchorMin(), max = transform.AnchorMax(), position = transform.AnchoredPosition();
  // Equal anchors mean that the axis is not stretched, so a place chosen earlier, by Pin for
  // example, is kept.
  if (min[axis] == max[axis]) return;
  // Read while the old anchors still hold, because a stretched size depends on them.
  const Vec2 size = transform.Size();
  min[axis] = max[axis] = 0.5f;
  // Centres the rectangle whatever its pivot: with a width of 200 and a pivot of 0, the pivot goes
  // to -100 from the parent's middle; with a pivot of 0.5 it goes to 0.
  position[axis] = size[axis] * (transform.Pivot()[axis] - 0.5f);
  transform.SetAnchors(min, max);
  transform.SetSize(size);
  transform.SetAnchoredPosition(position);
}

}  // namespace

Node Node::Child(std::string_view name) const {
  SceneObject& child = SceneObject::Create(std::string(name), &GetTransform());
  child.GetTransform().Stretch();
  return child;
}

Node Node::Find(std::string_view name) const {
  // Searches breadth first: children are tested as they are queued, so a match one level down wins
  // over a deeper one, and among siblings the first wins. The node's own name is not tested.
  for (std::deque<const Transform*> open{&GetTransform()}; !open.empty(); open.pop_front()) {
    for (Transform* child : open.front()->Children()) {
      if (child->Object().Name() == name) return child->Object();
      open.push_back(child);
    }
  }
  throw std::logic_error(fmt::format("{} has no part {}", object->Path(), name));
}

Node Node::Parent() const {
  if (!GetTransform().Parent()) throw std::logic_error(object->Path() + " has no parent");
  return GetTransform().Parent()->Object();
}

// Get has no return after this call, so it must not come back.
void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", object->Path(), TypeName(type)));
}

// Stores the length twice: in the LayoutItem, for a parent that is a row or column, and in the
// transform, for a node that stands on its own. The axis is 0 for width and 1 for height.
Node Node::Length(int axis, float length) const {
  auto& item = LayoutPart<LayoutItem>(*this);
  (axis == 0 ? item.width : item.height) = length;
  // Comes before the size is read and changed, so that the length is not set on an axis that still
  // stretches with the parent.
  Unstretch(GetTransform(), axis);
  Vec2 size = GetTransform().Size();
  size[axis] = length;
  Layout::Resize(GetTransform(), size);
  return *this;
}

Node Node::Width(float width) const { return Length(0, width); }

Node Node::Height(float height) const { return Length(1, height); }

Node Node::Flex(float share) const {
  LayoutPart<LayoutItem>(*this).flex = share;
  return *this;
}

Node Node::Least(float part) const {
  LayoutPart<LayoutItem>(*this).least = part;
  return *this;
}

Node Node::FitWidth() const {
  // A fixed width from an earlier Width would compete with the fitted one. Width does not switch
  // the fitter off in turn, so FitWidth belongs after it.
  if (auto* item = object->Get<LayoutItem>()) item->width.reset();
  LayoutPart<ContentFitter>(*this).fitsWidth = true;
  Unstretch(GetTransform(), 0);
  return *this;
}

Node Node::FitHeight() const {
  if (auto* item = object->Get<LayoutItem>()) item->height.reset();
  LayoutPart<ContentFitter>(*this).fitsHeight = true;
  Unstretch(GetTransform(), 1);
  return *this;
}

Node Node::Aspect(float ratio, AspectFitter::Mode mode) const {
  auto& fitter = LayoutPart<AspectFitter>(*this);
  fitter.mode = mode;
  fitter.SetRatio(ratio);
  return *this;
}

void Node::LeaveLayout() const {
  const Transform* parent = GetTransform().Parent();
  // The parent is looked at now, so a Row, Column or Grid that it gets later will still lay this
  // node out. Without a layout group no LayoutItem is added.
  if (parent && parent->Object().Get<LayoutGroup>()) LayoutPart<LayoutItem>(*this).ignored = true;
}

Node Node::Fill(Insets margins) const { return Span({0, 0}, {1, 1}).Inset(margins); }

Node Node::Span(Vec2 min, Vec2 max) const {
  LeaveLayout();
  GetTransform().SetAnchors(min, max);
  // With no offsets the edges lie exactly on the anchors, which drops any earlier size and
  // position.
  GetTransform().SetOffsets({0, 0}, {0, 0});
  return *this;
}

// `side` is the middle of an edge, from which the axis is derived. For kTop, {0.5, 1}, `inwards`
// is {0, -1} and `across` is {0, 1}, so Span runs from {0, 1} to {1, 1}, the whole top edge. The
// size then grows by the thickness in y only, and the pivot on the edge moves down by the margin.
Node Node::Dock(Vec2 side, float thickness, float margin) const {
  const Vec2 inwards = 1.f - 2.f * side, across = glm::abs(inwards);
  Span(side * across, side * across + 1.f - across);
  GetTransform().SetPivot(side);
  GetTransform().SetSizeDelta(across * thickness);
  GetTransform().SetAnchoredPosition(inwards * margin);
  return *this;
}

Node Node::DockTop(float height, float margin) const { return Dock(at::kTop, height, margin); }

Node Node::DockBottom(float height, float margin) const { return Dock(at::kBottom, height, margin); }

Node Node::DockLeft(float width, float margin) const { return Dock(at::kLeft, width, margin); }

Node Node::DockRight(float width, float margin) const { return Dock(at::kRight, width, margin); }

Node Node::Pin(Vec2 point, Vec2 margin) const {
  LeaveLayout();
  Transform& transform = GetTransform();
  const Vec2 size = transform.Size();
  // Only a coordinate of 1 turns the margin round; 0 and the middle count right and up.
  const Vec2 inwards{point.x == 1 ? -1 : 1, point.y == 1 ? -1 : 1};
  transform.SetAnchors(point, point);
  transform.SetSizeDelta(size);
  // For a size of 100 by 40 with a centred pivot, pinned to kTopRight with a margin of 10, x is
  // 100 * (0.5 - 1) - 10 = -60, which leaves the right edge 10 inside the parent's. The size of
  // this moment goes into the result.
  transform.SetAnchoredPosition(size * (transform.Pivot() - point) + margin * inwards);
  return *this;
}

// Adds to the margins already there: Fill(10) followed by Inset(5) leaves 15 on each side.
Node Node::Inset(Insets margins) const {
  const Rect offsets = margins.Shrink(Rect::Between(GetTransform().OffsetMin(), GetTransform().OffsetMax()));
  GetTransform().SetOffsets(offsets.Min(), offsets.Max());
  return *this;
}

Node Node::Move(float right, float up) const {
  GetTransform().SetAnchoredPosition(GetTransform().AnchoredPosition() + Vec2{right, up});
  return *this;
}

Node Node::Pivot(Vec2 point) const {
  // The position is measured at the pivot, so changing the pivot alone would shift the rectangle.
  // Putting the old offsets back holds its edges still.
  const Vec2 min = GetTransform().OffsetMin(), max = GetTransform().OffsetMax();
  GetTransform().SetPivot(point);
  GetTransform().SetOffsets(min, max);
  Layout::Invalidate();
  return *this;
}

Node Node::Rotate(float degrees) const {
  GetTransform().SetLocalRotation(degrees);
  return *this;
}

Node Node::Scale(float scale) const {
  GetTransform().SetLocalScale(scale);
  return *this;
}

Node Node::Row(float gap, Align justify) const { return Line(*this, Axis::Horizontal, gap, justify); }

Node Node::Column(float gap, Align justify) const { return Line(*this, Axis::Vertical, gap, justify); }

Node Node::Grid(int columns, float cellAspect, float gap) const {
  auto& grid = LayoutPart<GridLayout>(*this);
  grid.cellsPerLine = columns;
  grid.cellAspect = cellAspect;
  grid.gap = Vec2{gap};
  return *this;
}

Node Node::GridOfCells(Vec2 cell, float gap, Axis grows) const {
  // Passing 0 for the columns and the aspect clears what an earlier Grid call set, so that the
  // cell size decides.
  auto& grid = Grid(0, 0, gap).Get<GridLayout>();
  grid.SetCellSize(cell);
  grid.grows = grows;
  return *this;
}

Node Node::Pad(Insets padding) const {
  // Get throws unless a layout was chosen first, since this call cannot know which kind to add.
  Get<LayoutGroup>().padding = padding;
  Layout::Invalidate();
  return *this;
}

Node Node::AlignItems(Align across) const {
  Get<LineLayout>().across = across;
  Layout::Invalidate();
  return *this;
}

Node Node::Paint(Color color, float radius) const {
  GetOrAdd<Image>().SetColor(color);
  // A radius of 0 leaves the corners as they are; it does not square off a node that was rounded
  // before.
  return radius > 0 ? Rounded(radius) : *this;
}

Node Node::Disc(Color color) const {
  return Restyle(Paint(color, kFullyRound), [](BoxStyle& style) { style.square = true; });
}

Node Node::Ring(Color color, float width, float radius) const {
  return Restyle(Paint(color, radius), [&](BoxStyle& style) { style.ring = width; });
}

Node Node::Gradient(Color top, Color bottom) const {
  // The top colour is the image's own colour and only the bottom one is in the style, so a later
  // Paint changes the top alone.
  return Restyle(Paint(top), [&](BoxStyle& style) { style.bottomColor = bottom; });
}

Node Node::Picture(SpritePtr sprite, ImageFit fit) const {
  Image& image = GetOrAdd<Image>();
  image.SetSprite(std::move(sprite));
  image.SetFit(fit);
  return *this;
}

Node Node::Picture(std::string_view path, ImageFit fit) const { return Picture(LoadSprite(path), fit); }

Node Node::Rounded(float radius) const {
  return Restyle(*this, [&](BoxStyle& style) { style.radius = radius; });
}

Node Node::Border(Color color, float width) const {
  return Restyle(*this, [&](BoxStyle& style) {
    style.borderColor = color;
    style.borderWidth = width;
  });
}

Node Node::Shadow(const BoxShadow& shadow) const {
  return Restyle(*this, [&](BoxStyle& style) { style.shadow = shadow; });
}

Node Node::AlignLeft() const {
  Get<Label>().SetAlignment(TextAlign::Left);
  return *this;
}

Node Node::Alpha(float alpha) const {
  GetOrAdd<CanvasGroup>().SetAlpha(alpha);
  return *this;
}

Node Node::Clip() const {
  GetOrAdd<RectClip>();
  return *this;
}

Node Node::Hidden() const {
  object->SetActive(false);
  return *this;
}

Node Node::Layer(std::string_view name) const {
  object->SetLayerOfTree(name);
  return *this;
}

Node Node::OwnCanvas(int sortingOrder, std::string_view sortingLayer) const {
  Canvas& canvas = GetOrAdd<Canvas>();
  canvas.SetSortingLayer(sortingLayer);
  canvas.SetSortingOrder(sortingOrder);
  return *this;
}

Node Node::InnerCanvas() const {
  GetOrAdd<Canvas>().drawnInPlace = true;
  return *this;
}

Node Node::Touchable(float margin) const {
  Graphic* graphic = object->Get<Graphic>();
  // An image or label that is already there takes the touches; a HitArea is added only to a node
  // that draws nothing.
  if (!graphic) graphic = &Add<HitArea>();
  graphic->raycastTarget = true;
  // Pressable, OnClick and OnPress come through here with a margin of 0. Keeping the larger value
  // means that they do not undo an earlier Touchable(12).
  graphic->touchMargin = std::max(graphic->touchMargin, margin);
  return *this;
}

Node Node::Pressable(float pressedScale) const {
  // Looked up as a Control, so a toggle or slider keeps its own behaviour and only gains the
  // effect.
  Control* control = object->Get<Control>();
  auto& effect = GetOrAdd<PressEffect>();
  effect.control = control ? control : &Add<Button>();
  effect.scale = pressedScale;
  return Touchable();
}

Node Node::InGroup(ToggleGroup& group) const {
  Get<Toggle>().SetGroup(group);
  return *this;
}

// Works without Pressable too, and then gives a plain Button with no press effect. A Pressable
// that follows finds that Button and uses it.
Event<>& Node::ClickEvent() const { return Touchable().GetOrAdd<Button>().OnClick; }

PointerEvents& Node::Pointer() const { return Touchable().GetOrAdd<PointerEvents>(); }

}  // namespace tinsel
