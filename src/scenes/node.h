#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace tinsel {

/// Points of a rectangle, for `Node::Pin` and `Node::Pivot`.
namespace at {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace at

/// A builder's handle on a scene object. Calls chain, and it converts to a `Ref` of the object, its transform or any
/// of its components. It does not own and is not for keeping.
class Node {
 public:
  Node(SceneObject& object) : object(&object) {}
  Node(const Component& component) : object(&component.Object()) {}

  /// A new last child that fills this one until it is placed otherwise.
  Node Child(std::string_view name) const;
  /// The nearest object of that name below this one. Throws when there is none.
  Node Find(std::string_view name) const;
  Node Parent() const;

  SceneObject& Object() const { return *object; }
  Transform& GetTransform() const { return object->GetTransform(); }

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return object->Add<T>(std::forward<Args>(args)...);
  }
  /// Throws when the object has no such component.
  template <class T>
  T& Get() const {
    if (T* component = object->Get<T>()) return *component;
    ThrowMissing(typeid(T));
  }
  template <class T>
  T& GetOrAdd() const {
    T* component = object->Get<T>();
    return component ? *component : Add<T>();
  }

  template <class T>
  operator Ref<T>() const {
    if constexpr (std::same_as<T, SceneObject>) {
      return *object;
    } else if constexpr (std::same_as<T, Transform>) {
      return GetTransform();
    } else {
      return Get<T>();
    }
  }

  // Its size, on its own or in a row or column.

  Node Width(float width) const;
  Node Height(float height) const;
  Node Size(float width, float height) const { return Width(width).Height(height); }
  Node Size(float side) const { return Size(side, side); }
  /// In a row or column: a share of the room left over.
  Node Flex(float share = 1) const;
  /// In a row or column too short for all: the part of its length that it keeps, 1 for the whole.
  Node Least(float part) const;
  /// As wide or as high as its text or the things in its row, column or grid.
  Node FitWidth() const;
  Node FitHeight() const;
  Node Aspect(float ratio, AspectFitter::Mode mode = AspectFitter::Mode::InsideParent) const;

  // Its place in its parent. The first seven take it out of the parent's row, column or grid.

  Node Fill(Insets margins = {}) const;
  /// Covers a part of the parent that is given in fractions from the bottom left.
  Node Span(Vec2 min, Vec2 max) const;
  /// Along an edge, `margin` away from it, with its pivot on that side.
  Node DockTop(float height, float margin = 0) const;
  Node DockBottom(float height, float margin = 0) const;
  Node DockLeft(float width, float margin = 0) const;
  Node DockRight(float width, float margin = 0) const;
  /// Lays a point of it on the same point of its parent, `margin` further in (or right and up, from the middle).
  Node Pin(Vec2 point, Vec2 margin = {0, 0}) const;
  /// Moves its edges inwards.
  Node Inset(Insets margins) const;
  Node Move(float right, float up) const;
  /// Chooses the point that it turns and scales about, and leaves it where it is.
  Node Pivot(Vec2 point) const;
  Node Rotate(float degrees) const;
  Node Scale(float scale) const;

  // The layout of its children. A row centres them; a column starts at the top.

  Node Row(float gap = 0, Align justify = Align::Center) const;
  Node Column(float gap = 0, Align justify = Align::Start) const;
  /// Columns that share out the width, of cells `cellAspect` times as wide as high.
  Node Grid(int columns, float cellAspect, float gap) const;
  /// As many cells of one size in each row as fit (or in each column, when it grows horizontally).
  Node GridOfCells(Vec2 cell, float gap, Axis grows = Axis::Vertical) const;
  /// These two follow one of the four above.
  Node Pad(Insets padding) const;
  Node AlignItems(Align across) const;

  // Its look. The first nine give it an `Image`.

  Node Paint(Color color, float radius = 0) const;
  Node Disc(Color color) const;
  Node Ring(Color color, float width, float radius = kFullyRound) const;
  Node Gradient(Color top, Color bottom) const;
  Node Picture(SpritePtr sprite, ImageFit fit = ImageFit::Contain) const;
  /// The picture resource at `path`.
  Node Picture(std::string_view path, ImageFit fit = ImageFit::Contain) const;
  Node Rounded(float radius) const;
  Node Border(Color color, float width) const;
  Node Shadow(const BoxShadow& shadow) const;
  /// For a label: against the left edge.
  Node AlignLeft() const;
  /// Gives it a `CanvasGroup`.
  Node Alpha(float alpha) const;
  Node Clip() const;
  Node Hidden() const;
  /// For everything below it too, and what is made there later.
  Node Layer(std::string_view name) const;
  /// Gives it a `Canvas` that sorts and is culled on its own.
  Node OwnCanvas(int sortingOrder, std::string_view sortingLayer = "UI") const;
  /// Gives it a `Canvas` that only serves to switch its drawing off and on.
  Node InnerCanvas() const;

  // Touch. A handler is what `Event::Add` takes: an owner and a method, an owner and a function, or a function.

  /// Stops touches within its rectangle, and `margin` around it.
  Node Touchable(float margin = 0) const;
  /// Makes it a `Button` (unless it is a control already) that shrinks a little under the finger.
  Node Pressable(float pressedScale = 0.94f) const;

  Node OnClick(auto&&... handler) const { return Bind(ClickEvent(), handler...); }
  Node OnPress(auto&&... handler) const { return Bind(Pointer().Down, handler...); }
  Node OnRelease(auto&&... handler) const { return Bind(Pointer().Up, handler...); }
  Node OnToggle(auto&&... handler) const { return Bind(Get<Toggle>().OnValueChanged, handler...); }
  Node OnSlide(auto&&... handler) const { return Bind(Get<Slider>().OnValueChanged, handler...); }
  Node OnSlideEnd(auto&&... handler) const { return Bind(Get<Slider>().OnReleased, handler...); }
  Node OnScroll(auto&&... handler) const { return Bind(Get<ScrollView>().OnValueChanged, handler...); }
  Node InGroup(ToggleGroup& group) const;

 private:
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  Node Dock(Vec2 side, float thickness, float margin) const;
  Node Length(int axis, float length) const;
  void LeaveLayout() const;
  Event<>& ClickEvent() const;
  PointerEvents& Pointer() const;

  Node Bind(auto& event, auto function) const {
    event.Add(std::move(function));
    return *this;
  }
  Node Bind(auto& event, auto& owner, auto handler) const {
    event.Add(&owner, std::move(handler));
    return *this;
  }

  SceneObject* object;
};

}  // namespace tinsel
