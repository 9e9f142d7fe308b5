#pragma once

#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace tinsel {

/// What a finger is doing. Positions are screen pixels.
struct PointerEvent {
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  Vec2 delta{0, 0};  ///< Since the last frame.
  bool dragging = false;
};

/// A second base for components that take touches. A touch goes to the nearest object, at or above the graphic that
/// it hit, that has an enabled listener; every listener on that object hears of it.
class PointerListener {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Ends every press: when the finger lifts, wherever that is, or when another object takes it for a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, when a lone finger lifts on the object that it went down on.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~PointerListener() = default;
};

/// A second base for components that are dragged. Once a finger has passed the drag threshold, the nearest listener
/// at or above the graphic that it went down on, and that wants it, gets it until it lifts.
class DragListener {
 public:
  /// A finger went down here or on something below.
  virtual void OnDragPossible(const PointerEvent&) {}
  virtual bool WantsDrag(const PointerEvent&) const { return true; }
  /// Whether the drag begins with the touch itself.
  virtual bool DragsAtOnce() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragListener() = default;
};

/// The component as a listener of that kind, if it is one and is active and enabled.
template <class Listener>
Listener* LiveAs(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Listener*>(&component) : nullptr;
}

/// Turns the touches of its object into events, for builders to bind.
class PointerEvents : public Component, public PointerListener {
 public:
  Event<const PointerEvent&> Down, Up, Click, Enter, Exit;

  void OnPointerDown(const PointerEvent& event) override { Down(event); }
  void OnPointerUp(const PointerEvent& event) override { Up(event); }
  void OnPointerClick(const PointerEvent& event) override { Click(event); }
  void OnPointerEnter(const PointerEvent& event) override { Enter(event); }
  void OnPointerExit(const PointerEvent& event) override { Exit(event); }
};

/// Turns the drags of its object into events, for builders to bind.
class DragEvents : public Component, public DragListener {
 public:
  Event<const PointerEvent&> Begin, Drag, End;

  void OnBeginDrag(const PointerEvent& event) override { Begin(event); }
  void OnDrag(const PointerEvent& event) override { Drag(event); }
  void OnEndDrag(const PointerEvent& event) override { End(event); }
};

}  // namespace tinsel
