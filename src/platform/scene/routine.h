#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tinsel {

struct RunningRoutine;

/// Work that goes on over several frames. A component starts it with `StartRoutine`; another routine runs it to its
/// end with `co_await`. Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle ended) const noexcept;
  };

  struct promise_type {
    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const;
  void await_resume() const;

 private:
  friend struct RunningRoutine;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// Goes on so many frames later.
struct Frames : std::suspend_always {
  explicit Frames(int count) : count(count) {}
  void await_suspend(Routine::Handle routine) const;
  int count;
};

/// Goes on in the first later frame by which so much scaled time has passed.
struct Seconds : std::suspend_always {
  explicit Seconds(float length) : length(length) {}
  void await_suspend(Routine::Handle routine) const;
  float length;
};

/// Like `Seconds`, in real time, which also passes while the app is paused.
struct RealSeconds : std::suspend_always {
  explicit RealSeconds(float length) : length(length) {}
  void await_suspend(Routine::Handle routine) const;
  float length;
};

/// Goes on when the frame's updates and tweens are through.
struct EndOfFrame : std::suspend_always {
  void await_suspend(Routine::Handle routine) const;
};

/// A started routine. `co_await` on it waits until it has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

  bool IsRunning() const;
  /// Harmless when it does not run. A routine that stops itself goes on until its next wait.
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}

 private:
  std::weak_ptr<RunningRoutine> running;
};

}  // namespace tinsel
