/*
 * Runs jobs one by one on a single thread, which is started by the first job, and posts what they
 * answer to the main thread. One mutex guards the queue and both flags, and one condition variable
 * serves the worker waiting for jobs as well as callers waiting for idleness.
 */
#include "platform/core/background_jobs.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/errors.h"
#include "platform/core/main_thread.h"
#include "platform/core/per_run.h"

namespace tinsel {
namespace {

using Job = std::function<std::function<void()>()>;

class Worker {
 public:
  Worker() : thread([this] { Work(); }) {}

  ~Worker() {
    {
      const std::lock_guard lock(mutex);
      // Only waiting jobs are dropped. One that is running is finished first, because `join` waits
      // for it.
      jobs.clear();
      isClosing = true;
    }
    changed.notify_all();
    thread.join();
  }

  void Add(Job job) {
    {
      const std::lock_guard lock(mutex);
      jobs.push_back(std::move(job));
    }
    changed.notify_all();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty() && !isBusy; });
  }

 private:
  void Work() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [this] { return isClosing || !jobs.empty(); });
      if (isClosing) return;
      Job job = std::move(jobs.front());
      jobs.pop_front();
      isBusy = true;
      // Unlocked while the job runs, so that others can add jobs meanwhile.
      lock.unlock();
      std::function<void()> then;
      try {
        then = job();
      } catch (const std::exception& error) {
        // The message is copied because the exception is gone by the time the main thread reports
        // it.
        then = [what = std::string(error.what())] { Errors::Report(what); };  // The count is the main thread's.
      }
      // Posted before `isBusy` is cleared, so that whoever waits for idleness finds the answer
      // already handed over.
      if (then) MainThread::Post(std::move(then));
      lock.lock();
      isBusy = false;
      changed.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> jobs;
  bool isBusy = false;
  bool isClosing = false;
  std::thread thread;  // Last, so that it starts with everything else in place.
};

PerRun<std::unique_ptr<Worker>> worker;

}  // namespace

void BackgroundJobs::Start(Job job) {
  if (!*worker) *worker = std::make_unique<Worker>();
  (*worker)->Add(std::move(job));
}

void BackgroundJobs::WaitUntilIdle() {
  if (*worker) (*worker)->WaitUntilIdle();
}

}  // namespace tinsel
