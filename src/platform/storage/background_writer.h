#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/file_batch.h"

namespace tinsel {

/// Applies batches on one thread of its own, in the order in which they came. All its operations belong to the thread
/// that made it, and so do the callbacks.
class BackgroundWriter {
 public:
  using ApplyBatch = std::function<std::optional<WriteFailure>(FileBatch)>;

  /// `apply` and, after each batch, `onFinished` run on the writer's thread.
  BackgroundWriter(ApplyBatch apply, std::function<void()> onFinished);
  /// Finishes every batch, but calls no callback any more.
  ~BackgroundWriter();

  void Submit(FileBatch batch, WriteCallback done);

  /// Whether an unfinished batch changes that file, or anything below that folder.
  bool IsPending(const std::string& path);
  /// Returns once `IsPending` is false.
  void WaitFor(const std::string& path);

  /// Calls the callbacks of the batches that have ended.
  void Report();
  /// Waits for and reports every batch, also those that the callbacks submit.
  void Drain();

 private:
  struct Job {
    FileBatch batch;
    std::vector<std::string> paths;
  };

  void Run();
  bool Touches(const std::string& path) const;

  ApplyBatch apply;
  std::function<void()> onFinished;
  std::deque<WriteCallback> callbacks;  // One for each outcome, then one for each job.

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> jobs;  // The first stays here while it is applied.
  std::deque<std::optional<WriteFailure>> outcomes;
  bool isClosing = false;

  std::thread thread;
};

}  // namespace tinsel
