/*
 * Drives a component's life cycle and ties its coroutines to it. Changes of state end in
 * `Refresh`, which compares what the component should be with what it is and makes the calls in
 * between. Routines and delayed calls go to the scheduler under separate kinds, so stopping one
 * leaves the other running.
 */
#include "platform/scene/component.h"

#include "platform/core/errors.h"
#include "platform/core/redraw.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace tinsel {
namespace {

// The parameters are taken by value so that they live in the coroutine's frame; references could
// dangle during the wait.
Routine CallLater(float seconds, std::function<void()> action) {
  co_await Seconds{seconds};
  action();
}

}  // namespace

Transform& Component::GetTransform() const { return object->GetTransform(); }

void Component::SetEnabled(bool on) {
  if (Redraw::Set(enabled, on)) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object->ActiveInHierarchy()) {
    Errors::Report("A routine cannot start on the inactive object " + object->Path());
    return {};
  }
  hasRoutines = true;
  return Scheduler::Start(*this, std::move(routine), RoutineKind::Routine);
}

void Component::StopAllRoutines() {
  // The flag spares the scheduler a call when no routine was started since the last stop.
  if (std::exchange(hasRoutines, false)) Scheduler::Stop(*this, RoutineKind::Routine);
}

RoutineHandle Component::Invoke(float seconds, std::function<void()> action) {
  return Scheduler::Start(*this, CallLater(seconds, std::move(action)), RoutineKind::DelayedCall);
}

void Component::CancelInvokes() { Scheduler::Stop(*this, RoutineKind::DelayedCall); }

void Component::Refresh() {
  if (!built) return;
  if (!awake && !destroyed && object->ActiveInHierarchy()) {
    // Set before `Awake` runs, so that a nested `Refresh`, such as from `SetEnabled` inside it,
    // does not wake the component twice.
    awake = true;
    World::Get().Enlist(*this);
    Errors::Guard([&] { Awake(); });
  }
  // Worked out after `Awake`, which may have disabled the component; it then gets no `OnEnable`.
  const bool shouldLive = awake && enabled && !destroyed && object->ActiveInHierarchy();
  if (std::exchange(live, shouldLive) == shouldLive) return;
  if (live && !started) World::Get().QueueStart(*this);
  Errors::Guard([&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace tinsel
