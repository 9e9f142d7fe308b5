/*
 * Adds up frames and their time, and turns them into rates whenever a window closes.
 */
#include "foundation/frame_rate_meter.h"

#include <algorithm>

#include <fmt/core.h>

namespace tinsel {

FrameRateMeter::Closed FrameRateMeter::AddFrame(float seconds) {
  ++shortWindow.frames;
  ++longWindow.frames;
  shortWindow.seconds += seconds;
  if (shortWindow.seconds <= FPS_MEASURING_INTERVAL_SHORT) return Closed::Nothing;

  longWindow.seconds += shortWindow.seconds;
  // The rate is worked out before the call empties the window. Three frames of 0.2 s make 0.6 s,
  // which closes it at 3 / 0.6 = 5 fps.
  RestartShortWindow(shortWindow.frames / shortWindow.seconds);
  maxRate = std::max(maxRate, shortRate);
  if (longWindow.seconds <= FPS_MEASURING_INTERVAL_LONG) return Closed::ShortWindow;

  longRate = longWindow.frames / longWindow.seconds;
  longWindow = {};
  return Closed::BothWindows;
}

void FrameRateMeter::RestartShortWindow(float rate) {
  shortWindow = {};
  shortRate = rate;
}

std::string FrameRateMeter::Summary() const {
  return fmt::format(" {:04.1f} fps (.5s) - {:04.1f} fps (5s) - {:04.1f} (max)", shortRate, longRate, maxRate);
}

}  // namespace tinsel
