/*
 * Runs coroutines over several frames. Start puts a routine into a shared record and steps it to
 * its first wait; each wait notes in that record which coroutine to resume, in which phase and on
 * what condition. Resume steps the records that are due in the given phase. A routine that awaits
 * another hands control straight to it and gets it back at its end, all under one record.
 */
#include "platform/scene/scheduler.h"

#include <vector>

#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/per_run.h"
#include "platform/scene/component.h"

namespace tinsel {

struct RunningRoutine {
  RunningRoutine(Component& owner, Routine outermost, RoutineKind kind)
      : owner(owner), outermost(std::move(outermost)), kind(kind), waiting(this->outermost.handle) {
    // The promise keeps this record's address, so the record must stay where it is; Start holds it
    // in a shared_ptr for that.
    waiting.promise().running = this;
  }

  bool IsOver() const { return over || !owner; }

  void Step() {
    // This is the innermost coroutine that waits, which need not be the outermost; only the end of
    // the outermost ends the record.
    waiting.resume();
    if (!outermost.handle.done()) return;
    over = true;
    // An exception that left the routine was stored in its promise, and await_resume throws it
    // here, inside the guard.
    Errors::Guard([&] { outermost.await_resume(); });
  }

  Ref<Component> owner;
  Routine outermost;
  RoutineKind kind;
  Routine::Handle waiting;
  FramePhase phase = FramePhase::Update;
  std::function<bool()> isDue;
  bool over = false;
};

namespace {

// Routines are only marked when they stop, since one may be in the middle of a step; they leave between phases.
PerRun<std::vector<std::shared_ptr<RunningRoutine>>> routines;

void WaitUntil(Routine::Handle routine, FramePhase phase, std::function<bool()> isDue) {
  RunningRoutine& running = *routine.promise().running;
  running.waiting = routine;
  running.phase = phase;
  running.isDue = std::move(isDue);
}

// The frame check keeps even an empty wait from going on in the same frame: Frames{0} awaited in
// frame 10 resumes in frame 11, Frames{3} in frame 13.
void WaitForLaterFrame(Routine::Handle routine, auto isDue) {
  WaitUntil(routine, FramePhase::Update,
            [frame = Time::FrameCount(), isDue] { return Time::FrameCount() > frame && isDue(); });
}

// Frames that add up to a wait exactly must not miss it by a rounding error.
constexpr double kTimeSlack = 1e-5;

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle ended) const noexcept {
  // The outermost routine has no caller but the noop coroutine, so control then falls back to
  // Step.
  return ended.promise().caller;
}

Routine::Handle Routine::await_suspend(Handle caller) const {
  handle.promise().caller = caller;
  // Must be set before the awaited routine runs, since its first wait finds the record through its
  // own promise.
  handle.promise().running = caller.promise().running;
  return handle;
}

// Rethrows what escaped the awaited routine, so that it surfaces at the caller's co_await.
void Routine::await_resume() const {
  if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

void Frames::await_suspend(Routine::Handle routine) const {
  WaitForLaterFrame(routine, [due = Time::FrameCount() + count] { return Time::FrameCount() >= due; });
}

void Seconds::await_suspend(Routine::Handle routine) const {
  WaitForLaterFrame(routine, [due = Time::ScaledTime() + length - kTimeSlack] { return Time::ScaledTime() >= due; });
}

void RealSeconds::await_suspend(Routine::Handle routine) const {
  WaitForLaterFrame(routine, [due = Time::RealtimeSinceStartup() + length - kTimeSlack] {
    return Time::RealtimeSinceStartup() >= due;
  });
}

void EndOfFrame::await_suspend(Routine::Handle routine) const {
  // The phase alone decides. Awaited during the End phase, it goes on in the next one, as Resume
  // visits each record once.
  WaitUntil(routine, FramePhase::End, [] { return true; });
}

bool RoutineHandle::IsRunning() const {
  const auto routine = running.lock();
  return routine && !routine->IsOver();
}

void RoutineHandle::Stop() const {
  if (const auto routine = running.lock()) routine->over = true;
}

void RoutineHandle::await_suspend(Routine::Handle routine) const {
  WaitUntil(routine, FramePhase::Update, [other = *this] { return !other.IsRunning(); });
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, RoutineKind kind) {
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine), kind);
  // Listed before the first step, so that a Stop for the owner during that step reaches this
  // routine too.
  routines->push_back(running);
  running->Step();
  return RoutineHandle{running};
}

void Scheduler::Stop(const Component& owner, RoutineKind kind) {
  for (const auto& routine : *routines) {
    if (routine->kind == kind && routine->owner == &owner) routine->over = true;
  }
}

void Scheduler::Resume(FramePhase phase) {
  // The copy lets routines start others, and keeps those that leave alive until the list is in order again.
  const auto current = *routines;
  for (const auto& routine : current) {
    // Tested at each turn, as an earlier step in this loop may have stopped this routine or
    // destroyed its owner.
    if (!routine->IsOver() && routine->phase == phase && routine->isDue()) routine->Step();
  }
  std::erase_if(*routines, [](const auto& routine) { return routine->IsOver(); });
}

}  // namespace tinsel
