#pragma once

#include <deque>
#include <functional>

#include "platform/core/per_run.h"
#include "platform/scene/component.h"

namespace tinsel {

/// Runs heavy start-up work a job at a time, so that the app stays responsive. Queue a job while the scene wakes: one
/// that comes after its queue has run dry is never run. Either function of a job may be empty.
class AppStartDelayedMethodHandler : public Component {
 public:
  using Action = std::function<void()>;

  /// For a few frames after the start.
  static void AddMethod(Action runMethod, Action callBackMethod = {});
  /// For when the splash has gone or, at a first start, the privacy policy has been accepted.
  static void AddMethodAfterSplashHideOrPolicyAccepted(Action runMethod, Action callBackMethod = {});

 private:
  struct Job {
    Action RunMethod;
    Action CallbackMethod;
  };
  using Queue = std::deque<Job>;

  void Awake() override;
  void Start() override;
  void StartAfterSplashJobs();
  static Routine Run(Queue* queue, int framesToWait);

  static inline PerRun<Queue> methodsAtStart;
  static inline PerRun<Queue> methodsAfterSplash;
};

}  // namespace tinsel
