/*
 * Runs the app frame by frame on a clock that the driver itself advances, so waiting means
 * stepping frames until a time or a condition is reached. Gestures put fingers down, step while
 * they move, and lift them again. A touch by name goes through Reach, which scrolls the control
 * into view with drags of its own before it answers a point. Gestures and keys first check that
 * the app is neither paused nor at an end.
 */
#include "drive/driver.h"

#include <fstream>

#include <fmt/core.h>

#include "desktop/gl_context.h"
#include "drive/reach.h"
#include "platform/core/background_jobs.h"
#include "platform/core/errors.h"
#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "platform/scene/keyboard.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/image_codec.h"

namespace tinsel {
namespace {

constexpr FingerId kFirst = 0, kSecond = 1;
constexpr int kFramesAroundTouch = 3;
constexpr float kScreensMovedPerFrame = 1 / 80.f;
constexpr int kFramesOfPinch = 12;

}  // namespace

Driver::Driver(AppOptions appOptions, VirtualClock startClock) : options(std::move(appOptions)), clock(startClock) {
  // The graphics context has to be there before the app is built, which is why the app is an
  // optional that is filled here and not in the initializer list.
  GlContext::EnsureHeadless();
  app.emplace(clock, options);
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves before the app steps, so the frame sees its own time. The rate is read for
    // each frame, so a change of it counts from the next one; at 60 a frame lasts 1/60 s.
    clock.Advance(1.0 / Application::TargetFrameRate());
    app->Step();
    if (waitsForWrites) {
      BackgroundJobs::WaitUntilIdle();
      DataFolder::WaitForWrites();
    }
    if (afterFrame) afterFrame();
  }
}

void Driver::Wait(double seconds) {
  // The microsecond taken off absorbs rounding. Half a second at 60 frames a second is 30 frames,
  // even if their sum falls just short of 0.5. Waiting for zero seconds steps no frame.
  const double end = clock.Seconds() + seconds - 1e-6;
  while (clock.Seconds() < end) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double mostSeconds) {
  const double end = clock.Seconds() + mostSeconds;
  // The condition is tested before the first step, so what already holds costs no frame, and again
  // after the last step before time is called.
  while (!condition()) {
    if (clock.Seconds() >= end) return false;
    Step();
  }
  return true;
}

void Driver::WaitFor(std::string_view name, double mostSeconds) {
  std::optional<Rect> last;
  const auto isAtRest = [&] {
    const auto control = FindReachable(name);
    // Keeps this frame's place and takes out the one before. A control that vanishes clears it, so
    // rest means two sightings in successive frames, less than half a pixel apart.
    const auto before = std::exchange(last, control ? std::optional(control->rect) : std::nullopt);
    return before && control && glm::distance(before->Center(), control->rect.Center()) < 0.5f;
  };
  const double end = clock.Seconds() + mostSeconds;
  do {
    Step();
    if (isAtRest()) return;
  } while (clock.Seconds() < end);
  // A place left over from the last frame means that the control was there but still moving.
  throw std::runtime_error(last ? fmt::format("{} does not come to rest", name) : WhyUnreachable(name));
}

Vec2 Driver::Reach(std::string_view name) {
  RequireRunning();
  const auto control = FindReachable(name);
  if (!control) throw std::runtime_error(WhyUnreachable(name));
  ScrollTo(*control->object);
  // Scrolling has changed the places, so the controls are listed afresh. They are matched by
  // object, as several may share a name.
  for (const ControlInfo& now : ActiveControls()) {
    if (now.object != control->object) continue;
    if (const auto point = TouchPoint(now)) return *point;
  }
  throw std::runtime_error(WhyUnreachable(name));
}

// Swipes until no swipe is needed or possible, until one moves the control by less than a pixel,
// as at the end of a list, or until the most swipes are made. The frames in between may do away
// with the control, so the reference is tested again after them.
void Driver::ScrollTo(const SceneObject& control) {
  constexpr int kMostSwipes = 400;
  constexpr double kRestAgainstFling = 0.3;
  const Ref<const SceneObject> target = control;
  for (int i = 0; i < kMostSwipes && target; ++i) {
    const auto swipe = SwipeTowards(*target);
    if (!swipe) return;
    const Vec2 before = target->GetTransform().Position();
    Drag({swipe->from, swipe->to}, kRestAgainstFling);
    WaitUntil([&] { return !target || !IsScrolling(*target); });
    if (target && glm::distance(before, target->GetTransform().Position()) < 1) return;
  }
}

void Driver::Hold(Vec2 position, double seconds) { Drag({position}, seconds); }

// Needs at least one point, or at() throws. A single point skips the loop and makes a tap or a
// hold.
void Driver::Drag(const std::vector<Vec2>& points, double restSeconds) {
  RequireRunning();
  Input::FingerDown(kFirst, points.at(0));
  Step(restSeconds > 0 ? 1 : kFramesAroundTouch);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float screens = glm::distance(points[i - 1], points[i]) / Screen::Height();
    // The finger covers 1/80 of the screen's height a frame, so half a height takes 40 frames. Two
    // equal points still take one frame, and stretches beyond 2.5 heights go faster to stay within
    // 200.
    const int frames = std::clamp(RoundToInt(screens / kScreensMovedPerFrame), 1, 200);
    for (int frame = 1; frame <= frames; ++frame) {
      Input::FingerMove(kFirst, Lerp(points[i - 1], points[i], static_cast<float>(frame) / frames));
      Step();
    }
  }
  Wait(restSeconds);
  Input::FingerUp(kFirst);
  Step(kFramesAroundTouch);
}

void Driver::Pinch(Vec2 centre, float from, float to) {
  RequireRunning();
  Input::FingerDown(kFirst, centre - Vec2{from / 2, 0});
  Input::FingerDown(kSecond, centre + Vec2{from / 2, 0});
  Step(kFramesAroundTouch);
  for (int frame = 1; frame <= kFramesOfPinch; ++frame) {
    // The distances are between the fingers, so each finger takes half. From 100 to 300, the
    // fingers end 150 to either side of the centre.
    const Vec2 reach{Lerp(from, to, static_cast<float>(frame) / kFramesOfPinch) / 2, 0};
    Input::FingerMove(kFirst, centre - reach);
    Input::FingerMove(kSecond, centre + reach);
    Step();
  }
  Step(kFramesAroundTouch);
  Input::FingerUp(kFirst);
  Input::FingerUp(kSecond);
  Step(kFramesAroundTouch);
}

void Driver::Type(const std::string& text) {
  RequireRunning();
  if (!Keyboard::IsVisible()) throw std::runtime_error("the keyboard is not open");
  Keyboard::SetText(text);
  // These frames run with the new text while the keyboard is still open; closing it is a separate
  // step.
  Step(2 * kFramesAroundTouch);
  Keyboard::Close(Keyboard::Status::Done);
  Step(kFramesAroundTouch);
}

void Driver::Back() {
  RequireRunning();
  app->PressBack();
  Step(kFramesAroundTouch);
}

void Driver::Pause() {
  // Unlike Resume, this quietly does nothing after the app has quit. No frame is stepped here.
  if (HasQuit()) return;
  app->SetFocus(false);
  app->SetPaused(true);
}

void Driver::Resume() {
  if (HasQuit()) throw std::runtime_error("the app has quit");
  app->SetPaused(false);
  app->SetFocus(true);
  Step();
}

void Driver::Restart(const std::function<void()>& between) {
  app->Quit();
  // The count already includes the earlier runs, so it is assigned and not added. It is taken
  // while the old app still exists.
  earlierErrors = ErrorCount();
  app.reset();
  if (between) between();
  clock.Advance(1);
  ++options.engine.seed;  // No two real starts draw the same numbers either.
  app.emplace(clock, options);
}

std::vector<ControlInfo> Driver::Controls() const {
  std::vector<ControlInfo> controls = ActiveControls();
  std::erase_if(controls, [](const ControlInfo& control) { return !TouchPoint(control); });
  return controls;
}

bool Driver::CanTouch(std::string_view name) const { return FindReachable(name).has_value(); }

void Driver::SaveScreenshot(const std::filesystem::path& png) const {
  const Bytes bytes = EncodePng(Screenshot().Converted(TextureFormat::RGB24));
  std::ofstream file(png, std::ios::binary);
  // Flushing inside the test also catches a write that fails only when the buffer is emptied, as
  // on a full disk.
  if (!file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush()) {
    throw std::runtime_error("cannot write " + png.string());
  }
}

int Driver::ErrorCount() const { return earlierErrors + Errors::Count(); }

void Driver::RequireRunning() const {
  if (HasQuit()) throw std::runtime_error("the app has quit");
  if (Application::IsPaused()) throw std::runtime_error("the app is paused");
}

}  // namespace tinsel
