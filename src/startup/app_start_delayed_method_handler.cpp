/*
 * Holds two queues of jobs and empties each with a coroutine that runs one job, then pauses. The
 * first queue starts from Start, the second from an event chosen in Awake.
 */
#include "startup/app_start_delayed_method_handler.h"

#include "screens/popup_privacy_policy.h"
#include "startup/splash_loader.h"

namespace tinsel {
namespace {

constexpr int kFramesBeforeStartJobs = 10;
constexpr float kSecondsBetweenJobs = 0.1f;

}  // namespace

void AppStartDelayedMethodHandler::AddMethod(Action runMethod, Action callBackMethod) {
  methodsAtStart->push_back({std::move(runMethod), std::move(callBackMethod)});
}

void AppStartDelayedMethodHandler::AddMethodAfterSplashHideOrPolicyAccepted(Action runMethod, Action callBackMethod) {
  methodsAfterSplash->push_back({std::move(runMethod), std::move(callBackMethod)});
}

void AppStartDelayedMethodHandler::Awake() {
  // The choice is made once, at waking: a policy accepted later in this run still triggers the
  // jobs through its own event.
  auto& trigger =
      PopupPrivacyPolicy::IsAccepted() ? SplashLoader::OnSplashLoaderHide : PopupPrivacyPolicy::OnPrivacyPolicyAccepted;
  trigger.Add(this, &AppStartDelayedMethodHandler::StartAfterSplashJobs);
}

void AppStartDelayedMethodHandler::Start() {
  if (!methodsAtStart->empty()) StartRoutine(Run(&*methodsAtStart, kFramesBeforeStartJobs));
}

void AppStartDelayedMethodHandler::StartAfterSplashJobs() { StartRoutine(Run(&*methodsAfterSplash, 1)); }

Routine AppStartDelayedMethodHandler::Run(Queue* queue, int framesToWait) {
  co_await Frames{framesToWait};
  while (!queue->empty()) {
    // The job leaves the queue before it runs, so one that queues another there simply extends the
    // loop.
    const Job job = std::move(queue->front());
    queue->pop_front();
    if (job.RunMethod) job.RunMethod();
    if (job.CallbackMethod) job.CallbackMethod();
    // The pause follows the last job too, so a job added during it is still run.
    co_await Seconds{kSecondsBetweenJobs};
  }
}

}  // namespace tinsel
