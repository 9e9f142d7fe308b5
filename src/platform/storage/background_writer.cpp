/*
 * Applies file batches one at a time on its own thread, in the order of submission, and gives the
 * outcomes to their callbacks in Report. The mutex guards jobs, outcomes and the closing flag, but
 * not `callbacks`, so Submit, Report and Drain belong on one thread.
 */
#include "platform/storage/background_writer.h"

#include <algorithm>

namespace tinsel {

BackgroundWriter::BackgroundWriter(ApplyBatch apply, std::function<void()> onFinished)
    : apply(std::move(apply)), onFinished(std::move(onFinished)), thread([this] { Run(); }) {}

// Jobs still queued are applied before the join returns, but their callbacks are not called; Drain
// does that.
BackgroundWriter::~BackgroundWriter() {
  {
    const std::lock_guard lock(mutex);
    isClosing = true;
  }
  changed.notify_all();
  thread.join();
}

void BackgroundWriter::Submit(FileBatch batch, WriteCallback done) {
  auto paths = batch.Paths();
  // An empty callback is queued too, because Report matches callbacks to outcomes by order alone.
  callbacks.push_back(std::move(done));
  {
    const std::lock_guard lock(mutex);
    jobs.push_back({std::move(batch), std::move(paths)});
  }
  changed.notify_all();
}

bool BackgroundWriter::IsPending(const std::string& path) {
  const std::lock_guard lock(mutex);
  return Touches(path);
}

void BackgroundWriter::WaitFor(const std::string& path) {
  std::unique_lock lock(mutex);
  changed.wait(lock, [&] { return !Touches(path); });
}

void BackgroundWriter::Report() {
  for (std::unique_lock lock(mutex); !outcomes.empty(); lock.lock()) {
    const auto outcome = std::move(outcomes.front());
    outcomes.pop_front();
    // Released so that the callback may itself submit or ask about a path.
    lock.unlock();
    const WriteCallback done = std::move(callbacks.front());
    callbacks.pop_front();
    if (done) done(outcome);
  }
}

void BackgroundWriter::Drain() {
  // Repeats because callbacks may submit more.
  while (!callbacks.empty()) {
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return jobs.empty(); });
    }
    Report();
  }
}

void BackgroundWriter::Run() {
  for (std::unique_lock lock(mutex);;) {
    changed.wait(lock, [&] { return isClosing || !jobs.empty(); });
    if (jobs.empty()) return;
    // The job keeps its place and paths until applied, so that Touches still counts it.
    FileBatch batch = std::move(jobs.front().batch);

    lock.unlock();
    auto outcome = apply(std::move(batch));
    lock.lock();

    jobs.pop_front();
    outcomes.push_back(std::move(outcome));
    // Runs with the mutex held, so `onFinished` must not call back into a method that locks it.
    if (!isClosing) onFinished();
    changed.notify_all();
  }
}

// The caller holds the mutex. Path "save" matches "save" and "save/a", but not "saved".
bool BackgroundWriter::Touches(const std::string& path) const {
  const auto isAtOrBelow = [&](const std::string& file) {
    return path.empty() || (file.starts_with(path) && (file.size() == path.size() || file[path.size()] == '/'));
  };
  return std::ranges::any_of(jobs, [&](const Job& job) { return std::ranges::any_of(job.paths, isAtOrBelow); });
}

}  // namespace tinsel
