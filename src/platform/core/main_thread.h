#pragma once

#include <functional>

namespace tinsel {

/// The way back from other threads.
class MainThread {
 public:
  /// From any thread: `task` runs on the main thread at the start of the next frame.
  static void Post(std::function<void()> task);

  /// Runs what has been posted so far. The engine calls it every frame.
  static void RunPosted();

  /// Forgets what has been posted, at the end of a run.
  static void DropPosted();
};

}  // namespace tinsel
