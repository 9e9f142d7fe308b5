/*
 * Runs the scene frame by frame and holds the run's settings behind `Screen` and `Application`.
 * The constructor starts the clock, seeds the random numbers and replaces the `Run` state, after
 * which the host calls `Step` for each frame. `Application::Quit` only records a wish, which the
 * host reads through `QuitRequested`; `Engine::Quit` is what tells the components.
 */
#include "platform/scene/engine.h"

#include "platform/core/main_thread.h"
#include "platform/core/random.h"
#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"

namespace tinsel {
namespace {

struct Run {
  EngineOptions options;
  int targetFrameRate = 60;
  bool neverSleeps = false;
  bool focused = true;
  bool paused = false;
  bool quitRequested = false;
  bool quit = false;
};

PerRun<Run> run;

}  // namespace

int Screen::Width() { return run->options.screen.x; }
int Screen::Height() { return run->options.screen.y; }
bool Screen::NeverSleeps() { return run->neverSleeps; }
void Screen::SetNeverSleeps(bool never) { run->neverSleeps = never; }

const std::string& Application::Version() { return run->options.version; }
bool Application::IsFocused() { return run->focused; }
bool Application::IsPaused() { return run->paused; }
int Application::TargetFrameRate() { return run->targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { run->targetFrameRate = std::max(framesPerSecond, 1); }
void Application::Quit() { run->quitRequested = true; }

Engine::Engine(const Clock& clock, EngineOptions options) {
  Time::Start(clock);
  Random::Seed(options.seed);
  run = Run{std::move(options)};
}

Engine::~Engine() {
  // Objects go first, while the per-run state that their last calls may use still exists. Posted
  // tasks go last, so those posted during the teardown are dropped too.
  World::Get().DestroyAll();
  ResetPerRunState();
  MainThread::DropPosted();
}

// `RunStarts` is repeated because tasks, input handlers, updates and tweens can each bring
// components to life, and these need their `Start` before the next pass over them. Doomed objects
// are destroyed only after the last pass, just before `OnFrameEnd`.
void Engine::Step() {
  World& world = World::Get();
  Time::BeginFrame();
  Input::BeginFrame();
  MainThread::RunPosted();
  world.RunStarts();
  OnInput();
  world.RunStarts();
  world.RunUpdates();
  Scheduler::Resume(FramePhase::Update);
  Tween::AdvanceAll(Time::DeltaTime());
  world.RunStarts();
  world.RunLateUpdates();
  Scheduler::Resume(FramePhase::End);
  world.RunStarts();
  world.DestroyDoomed();
  OnFrameEnd();
}

void Engine::SetFocus(bool hasFocus) {
  if (run->focused == hasFocus) return;
  // Done before the flag changes, so the frames that end the touches still run as focused.
  if (!hasFocus) LiftFingers();
  run->focused = hasFocus;
  World::Get().TellFocus(hasFocus);
}

void Engine::SetPaused(bool paused) {
  if (run->paused == paused) return;
  if (paused) LiftFingers();
  run->paused = paused;
  World::Get().TellPause(paused);
}

bool Engine::QuitRequested() const { return run->quitRequested; }

void Engine::Quit() {
  if (!std::exchange(run->quit, true)) World::Get().TellQuit();
}

// A held finger is seen as ended in the first `Step` and removed in the second, after which
// `CancelFingers` returns false.
void Engine::LiftFingers() {
  while (Input::CancelFingers()) Step();
}

}  // namespace tinsel
