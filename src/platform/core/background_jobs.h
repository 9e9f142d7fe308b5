#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace tinsel {

/// Heavy work for a thread beside the main one, one job after another in the order given. A job may touch nothing that
/// the main thread owns; what it answers goes to its `then`, which runs on the main thread at the start of a frame.
/// Jobs that have not begun when the run ends are dropped.
class BackgroundJobs {
 public:
  template <class T>
  static void Run(std::function<T()> job, std::function<void(T)> then) {
    Start([job = std::move(job), then = std::move(then)]() mutable -> std::function<void()> {
      auto answer = std::make_shared<T>(job());
      return [then = std::move(then), answer] { then(std::move(*answer)); };
    });
  }

  /// Returns once every job given so far has ended and handed its answer over to the main thread.
  static void WaitUntilIdle();

 private:
  /// `job` answers what is to run on the main thread.
  static void Start(std::function<std::function<void()>()> job);
};

}  // namespace tinsel
