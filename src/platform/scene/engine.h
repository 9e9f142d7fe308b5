#pragma once

#include <cstdint>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/event.h"
#include "platform/core/geometry.h"

namespace tinsel {

struct EngineOptions {
  Vec2i screen{1080, 1920};
  /// A release unless said otherwise; the programs run as the version that their build was configured with.
  std::string version = "1.0.0";
  std::uint64_t seed = 1;
};

/// One run of the scene, as the host drives it. There is one at a time; its end destroys every object and resets all
/// per-run state.
class Engine {
 public:
  /// Raised every frame once the input is known, before any `Update`.
  static inline StaticEvent<> OnInput;
  /// Raised as the last step of every frame.
  static inline StaticEvent<> OnFrameEnd;

  /// `clock` must outlive the engine.
  explicit Engine(const Clock& clock, EngineOptions options = {});
  Engine(const Engine&) = delete;
  ~Engine();

  /// One frame: posted tasks, starts, `OnInput`, updates, routines, tweens, late updates, end-of-frame routines and
  /// destruction. Drawing is up to the host.
  void Step();

  /// Losing focus or pausing first lifts every finger, which takes a frame. A repeated state is ignored.
  void SetFocus(bool hasFocus);
  void SetPaused(bool paused);

  /// Whether the app has asked to quit.
  bool QuitRequested() const;
  /// Tells the components, once, that the run is ending.
  void Quit();

 private:
  void LiftFingers();
};

}  // namespace tinsel
