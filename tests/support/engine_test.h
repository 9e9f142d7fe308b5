#pragma once

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/scene/engine.h"

namespace tinsel {

/// A bare engine on a virtual clock. A test fails on any engine error that it does not count in `expectedErrors`.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1 / 60.0;

  explicit EngineTest(EngineOptions options = {}) : engine(clock, std::move(options)) {}
  ~EngineTest() override { EXPECT_EQ(Errors::Count(), expectedErrors); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.Advance(kFrameSeconds);
      engine.Step();
    }
  }
  void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

  VirtualClock clock;
  Engine engine;
  int expectedErrors = 0;
};

}  // namespace tinsel
