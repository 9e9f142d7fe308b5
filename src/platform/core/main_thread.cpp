/*
 * Queues tasks from other threads under a mutex until the main thread runs or drops them.
 */
#include "platform/core/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/errors.h"

namespace tinsel {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
  const std::lock_guard lock(mutex);
  return std::exchange(posted, {});
}

}  // namespace

void MainThread::Post(std::function<void()> task) {
  const std::lock_guard lock(mutex);
  posted.push_back(std::move(task));
}

void MainThread::RunPosted() {
  // The list is taken first and the lock released, so a task may post another, which waits for the
  // next call.
  for (const auto& task : TakePosted()) Errors::Guard(task);
}

void MainThread::DropPosted() { TakePosted(); }

}  // namespace tinsel
