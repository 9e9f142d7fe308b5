#pragma once

#include "platform/scene/routine.h"

namespace tinsel {

class Component;

enum class RoutineKind { Routine, DelayedCall };
enum class FramePhase { Update, End };

/// Keeps the started routines and resumes them when their waits are over. Components are its front.
class Scheduler {
 public:
  /// Runs `routine` up to its first wait.
  static RoutineHandle Start(Component& owner, Routine routine, RoutineKind kind);
  static void Stop(const Component& owner, RoutineKind kind);
  static void Resume(FramePhase phase);
};

}  // namespace tinsel
