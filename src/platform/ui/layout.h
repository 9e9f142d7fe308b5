#pragma once

#include "platform/ui/element.h"

namespace tinsel {

/// Keeps groups and fitters up to date. It works before every drawing and raycast, and only after a change.
class Layout {
 public:
  /// Tells that a preferred size or a layout setting changed. Changes of size, order and activity are noticed anyway.
  static void Invalidate();

  /// Settles every canvas now, for code that is about to measure.
  static void ForceLayout();
  /// The same, and `object` as well if it is inactive.
  static void ForceLayout(SceneObject& object);

  /// What `object` asks for: its `LayoutItem`'s size, else its content's.
  static std::optional<float> PreferredWidth(const SceneObject& object);
  static std::optional<float> PreferredHeight(const SceneObject& object, float width);

  /// Gives a rectangle a new size; the point of it that matches its anchors stays where it is.
  static void Resize(Transform& transform, Vec2 size);
};

/// Distances from the four edges of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr Insets() = default;
  constexpr Insets(float all) : Insets(all, all) {}
  constexpr Insets(float sides, float topAndBottom) : Insets(sides, topAndBottom, sides, topAndBottom) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const {
    return Rect::Between(rect.Min() + Vec2{left, bottom}, rect.Max() - Vec2{right, top});
  }
  bool operator==(const Insets&) const = default;
};

/// What an object asks of the row, column or grid that it lies in. After a later change, `Layout::Invalidate`.
class LayoutItem : public UiElement {
 public:
  std::optional<float> width, height;
  /// The object's share of the room left over along a row or column.
  float flex = 0;
  /// The part of its length that it keeps in a row or column too short for all: 1 keeps it whole. By default a part
  /// that the group chooses.
  std::optional<float> least;
  /// The group leaves the object where its anchors put it.
  bool ignored = false;
};

/// Makes its object as wide or as high as its content.
class ContentFitter : public UiElement {
 public:
  bool fitsWidth = false;
  bool fitsHeight = false;
  /// It does not become smaller than its parent.
  bool fillsParent = false;

  void FitSelf() override;
};

/// Keeps its object's width and height in proportion.
class AspectFitter : public UiElement {
 public:
  enum class Mode { InsideParent, CoverParent, HeightFromWidth, WidthFromHeight };

  Mode mode = Mode::InsideParent;

  /// Width divided by height.
  float Ratio() const { return ratio; }
  void SetRatio(float value);

  std::optional<float> PreferredWidth() override;
  std::optional<float> PreferredHeight(float width) override;
  void FitSelf() override;

 private:
  float ratio = 1;
};

/// Draws its object and everything below it, which are placed for a rectangle of `designSize`, as large as fits its
/// rectangle, and never larger. The transforms and the touch areas stay as they are.
class ScalesToFit : public UiElement {
 public:
  Vec2 designSize{1, 1};

  void Affect(DrawState& state) const override;
};

}  // namespace tinsel
