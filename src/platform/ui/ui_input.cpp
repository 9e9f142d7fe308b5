/*
 * Follows one finger at a time and turns it into calls on the listeners of scene objects. A
 * gesture looks up the object under the finger when it goes down, and searches from there upwards
 * for whoever takes the drag. Press and drag can belong to the same object, as with a slider; if
 * another object takes the drag, the press ends early and no click follows.
 */
#include "platform/ui/ui_input.h"

#include "platform/core/errors.h"
#include "platform/scene/engine.h"
#include "platform/scene/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer.h"
#include "platform/ui/raycast.h"

namespace tinsel {
namespace {

constexpr int kDefaultDragThreshold = 10;

PerRun<int> dragThreshold{kDefaultDragThreshold};
PerRun<bool> installed;

template <class Listener>
void Tell(const Ref<SceneObject>& object, void (Listener::*call)(const PointerEvent&), const PointerEvent& event) {
  // By index, since a listener may add components.
  for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
    if (auto* listener = LiveAs<Listener>(*object->Components()[i])) Errors::Guard([&] { (listener->*call)(event); });
  }
}

/// One finger, from going down to lifting.
class Gesture {
 public:
  explicit Gesture(const Touch& touch) : finger(touch.finger), hit(RaycastTop(touch.position)) {
    event.position = event.pressPosition = touch.position;
  }

  FingerId Finger() const { return finger; }

  void Begin() {
    // Every object on the way up hears of the touch before `FindDragged` asks who takes it, since
    // the answer may depend on it: a scroll view notes here whether it was caught in flight.
    for (Ref<SceneObject> object = hit; object; object = ParentOf(*object)) {
      Tell(object, &DragListener::OnDragPossible, event);
    }
    Hover(hit.Get());
    const Ref<SceneObject> grabber = FindDragged(true);
    // If an object other than the hovered one takes the drag at once, nothing is pressed, and so
    // nothing can be clicked.
    if (!grabber || grabber == hovered) pressed = hovered;
    Tell(pressed, &PointerListener::OnPointerDown, event);
    if (grabber) BeginDrag(grabber);
  }

  void Move(Vec2 position) {
    event.delta = position - event.position;
    event.position = position;
    if (event.delta == Vec2{0}) return;
    if (event.dragging) {
      Tell(dragged, &DragListener::OnDrag, event);
    } else if (glm::distance(position, event.pressPosition) >= *dragThreshold) {
      // Asked again on each move past the threshold until someone accepts, so a finger that sets
      // out across a list's axis can still scroll it later.
      if (const auto taker = FindDragged(false)) BeginDrag(taker);
    }
    // Once the drag has taken the press away, objects that the finger passes over are no longer
    // entered or exited.
    if (pressed || !event.dragging) Hover(RaycastTop(position));
  }

  /// A second finger makes it a pinch or a resting hand.
  void ForbidClick() { mayClick = false; }

  void End() {
    // What is under the finger now: something may have opened over the pressed object.
    const bool clicks = mayClick && pressed && pressed == ControlAt(event.position);
    // The click was decided above, before this call can change what lies under the finger.
    Tell(pressed, &PointerListener::OnPointerUp, event);
    if (clicks) Tell(pressed, &PointerListener::OnPointerClick, event);
    Tell(dragged, &DragListener::OnEndDrag, event);
    Hover(nullptr);
  }

 private:
  void Hover(SceneObject* top) {
    const Ref<SceneObject> now = PointerListenerAbove(top);
    if (now == hovered) return;
    // `hovered` holds the new object before either listener is called.
    Tell(std::exchange(hovered, now), &PointerListener::OnPointerExit, event);
    Tell(now, &PointerListener::OnPointerEnter, event);
  }

  Ref<SceneObject> FindDragged(bool atOnce) const {
    for (SceneObject* object = hit.Get(); object; object = ParentOf(*object)) {
      for (const auto& component : object->Components()) {
        const auto* listener = LiveAs<DragListener>(*component);
        if (listener && listener->WantsDrag(event) && (!atOnce || listener->DragsAtOnce())) return object;
      }
    }
    return nullptr;
  }

  void BeginDrag(const Ref<SceneObject>& object) {
    dragged = object;
    event.dragging = true;
    // `pressed` is emptied here, which also rules out a click in `End`. When the same object is
    // pressed and dragged, it keeps its press until the finger lifts.
    if (pressed != dragged) Tell(std::exchange(pressed, nullptr), &PointerListener::OnPointerUp, event);
    Tell(dragged, &DragListener::OnBeginDrag, event);
    // The first drag event follows at once, so the way that the finger has already gone is not
    // lost.
    Tell(dragged, &DragListener::OnDrag, event);
  }

  static SceneObject* ParentOf(const SceneObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->Object() : nullptr;
  }

  FingerId finger;
  PointerEvent event;
  Ref<SceneObject> hit, hovered, pressed, dragged;
  bool mayClick = true;
};

PerRun<std::optional<Gesture>> current;

void FollowFingers() {
  std::optional<Gesture>& gesture = *current;
  const auto touches = Input::Touches();
  if (!gesture) {
    // A finger that is left over from an earlier gesture is no longer in its `Began` phase and
    // starts nothing.
    if (touches.size() == 1 && touches[0].phase == TouchPhase::Began) gesture.emplace(touches[0]).Begin();
    return;
  }

  const auto touch = std::ranges::find(touches, gesture->Finger(), &Touch::finger);
  const bool lost = touch == touches.end();
  if (lost || touch->cancelled || touches.size() > 1) gesture->ForbidClick();
  if (!lost) gesture->Move(touch->position);
  // The slot is emptied before `End` calls the listeners. A lost finger ends where it was last
  // seen, without a click.
  if (lost || touch->phase == TouchPhase::Ended) std::exchange(gesture, std::nullopt)->End();
}

}  // namespace

void UiInput::Install() {
  if (!std::exchange(*installed, true)) Engine::OnInput.Add(FollowFingers);
}

int UiInput::DragThreshold() { return *dragThreshold; }

void UiInput::SetDragThreshold(int pixels) { dragThreshold = pixels; }

}  // namespace tinsel
