#pragma once

#include "platform/ui/layout_groups.h"
#include "platform/ui/pointer.h"

namespace tinsel {

/// Moves a child, its content, under the finger, with inertia and elastic ends. It takes only drags along its axis,
/// so things can be dragged out of it sideways. Disabling it stops it where it is. Clipping is a `RectClip`'s job.
class ScrollView : public UiElement, public DragListener {
 public:
  Axis axis = Axis::Vertical;
  Ref<Transform> content;

  /// Raised with `NormalizedPosition` in every frame in which the content moved or changed its length.
  Event<Vec2> OnValueChanged;

  /// The scroll view that `object` lies in, if any.
  static ScrollView* Around(const SceneObject& object);
  /// The list that a wheel turned at this point of the screen scrolls, if any: the innermost around what a touch there
  /// would hit, be that an item, the room between items or the list's own background.
  static ScrollView* UnderWheel(Vec2 screenPoint);

  /// x runs from 0 at the left end to 1 at the right end, y from 0 at the bottom to 1 at the top.
  Vec2 NormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position) { SetNormalized(Axis::Horizontal, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalized(Axis::Vertical, position); }

  /// Scrolls at once, and no further than needed, until something in the content is in view.
  void ScrollIntoView(const Transform& item);
  /// Scrolls at once by so many screen pixels towards the end, as far as it goes.
  void ScrollBy(float pixels);

  /// Whether the content is longer than the view.
  bool CanScroll() const { return Range() > 0; }
  /// Also while it springs back from beyond an end.
  bool IsMoving() const;
  void StopMovement() { velocity = 0; }

  void OnDragPossible(const PointerEvent&) override;
  bool WantsDrag(const PointerEvent& event) const override;
  bool DragsAtOnce() const override { return caught; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragged = false; }

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  /// How far the content is scrolled from its left or top end, and how far it can be.
  float Offset() const;
  void SetOffset(float offset);
  float Range() const;
  float ViewLength() const;
  /// A point of the screen as a distance along the view, in the direction in which the content runs.
  float Along(Vec2 screenPoint) const;
  void SetNormalized(Axis along, float position);
  void Coast(float seconds);

  bool dragged = false;
  bool caught = false;  ///< The finger came down on it in full flight, which is no tap on what lies under it.
  float grip = 0;       ///< The place in the content that the finger holds.
  float velocity = 0;
  float lastOffset = 0;
  Vec2 reported{-1, -1};  ///< Offset and range at the last `OnValueChanged`.
};

}  // namespace tinsel
