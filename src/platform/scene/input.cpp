/*
 * Turns the host's reports of fingers and the back button into a picture of input that holds still
 * for a frame. Reports only join a queue; `BeginFrame` ages the touches and then applies reports
 * in order until one has to wait. That one and all behind it stay queued, so nothing is lost or
 * reordered when much happens within a frame. The pointer is simply the first touch in the list.
 */
#include "platform/scene/input.h"

#include <deque>
#include <vector>

#include "platform/core/per_run.h"

namespace tinsel {
namespace {

struct Report {
  enum class Kind { Down, Move, Up, Cancel, Back } kind;
  FingerId finger = 0;
  Vec2 position;
};

struct State {
  std::deque<Report> queue;
  std::vector<Touch> touches;
  Vec2 pointer;
  bool back = false;

  /// False when the report has to wait for the next frame.
  bool Apply(const Report& report) {
    using enum Report::Kind;
    // A second press in the same frame waits for the next one, so that two presses are not seen as
    // one.
    if (report.kind == Back) return !std::exchange(back, true);
    const auto touch = std::ranges::find(touches, report.finger, &Touch::finger);
    if (touch == touches.end()) {
      // A move or lift of a finger that is not down is dropped, and returning true takes it off
      // the queue.
      if (report.kind == Down) touches.push_back({report.finger, report.position});
      return true;
    }
    // Beginning and ending each last a whole frame: a tap whose down and up arrive together shows
    // as `Began` in one frame and `Ended` in the next.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    if (report.kind == Up || report.kind == Cancel) {
      // The last move gets a frame of its own, or a quick stroke would lose its end.
      if (touch->phase == TouchPhase::Moved) return false;
      touch->phase = TouchPhase::Ended;
      touch->cancelled = report.kind == Cancel;
    } else if (report.position != touch->position) {
      // Moves within a frame add up: from (0, 0) by way of (3, 0) to (5, 0) gives a delta of (5,
      // 0).
      touch->delta += report.position - std::exchange(touch->position, report.position);
      touch->phase = TouchPhase::Moved;
    }
    return true;
  }
};

PerRun<State> state;

bool FirstFingerIs(TouchPhase phase) { return !state->touches.empty() && state->touches.front().phase == phase; }

}  // namespace

std::span<const Touch> Input::Touches() { return state->touches; }
Vec2 Input::PointerPosition() { return state->pointer; }
bool Input::PointerDown() { return FirstFingerIs(TouchPhase::Began); }
bool Input::PointerHeld() { return !state->touches.empty() && !PointerUp(); }
bool Input::PointerUp() { return FirstFingerIs(TouchPhase::Ended); }
bool Input::BackPressed() { return state->back; }
// Clears the press as it reads it, so that only the first taker in a frame acts on it.
bool Input::TakeBack() { return std::exchange(state->back, false); }

bool Input::AnyDown() {
  return state->back || std::ranges::count(state->touches, TouchPhase::Began, &Touch::phase) > 0;
}

void Input::FingerDown(FingerId finger, Vec2 position) {
  state->queue.push_back({Report::Kind::Down, finger, position});
}
void Input::FingerMove(FingerId finger, Vec2 position) {
  state->queue.push_back({Report::Kind::Move, finger, position});
}
void Input::FingerUp(FingerId finger) { state->queue.push_back({Report::Kind::Up, finger}); }
void Input::PressBack() { state->queue.push_back({Report::Kind::Back}); }

bool Input::CancelFingers() {
  // Waiting reports are dropped, so a queued `Down` cannot start a new touch after the cancelling.
  state->queue.clear();
  for (const Touch& touch : state->touches) state->queue.push_back({Report::Kind::Cancel, touch.finger});
  return !state->touches.empty();
}

void Input::BeginFrame() {
  // Ended touches go before any report is applied, so a finger that comes down again starts a new
  // touch.
  std::erase_if(state->touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : state->touches) touch = {touch.finger, touch.position, {0, 0}, TouchPhase::Stationary};
  state->back = false;
  while (!state->queue.empty() && state->Apply(state->queue.front())) state->queue.pop_front();
  // With no touch left, the pointer stays where it last was.
  if (!state->touches.empty()) state->pointer = state->touches.front().position;
}

}  // namespace tinsel
