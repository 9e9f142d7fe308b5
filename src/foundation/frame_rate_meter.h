#pragma once

#include <string>

namespace tinsel {

/// Counts frames over a short window, and over a long one made of whole short ones.
class FrameRateMeter {
 public:
  static constexpr float FPS_MEASURING_INTERVAL_SHORT = 0.5f;
  static constexpr float FPS_MEASURING_INTERVAL_LONG = 5;

  enum class Closed { Nothing, ShortWindow, BothWindows };

  /// A window closes with the first frame that makes it longer than its interval.
  Closed AddFrame(float seconds);
  /// Empties the short window, and lets `rate` stand until the next one closes.
  void RestartShortWindow(float rate);

  float ShortRate() const { return shortRate; }
  float LongRate() const { return longRate; }
  float MaxRate() const { return maxRate; }
  /// The three rates on one line.
  std::string Summary() const;

 private:
  struct Window {
    int frames = 0;
    float seconds = 0;
  };

  Window shortWindow, longWindow;
  float shortRate = 0, longRate = 0, maxRate = 0;
};

}  // namespace tinsel
