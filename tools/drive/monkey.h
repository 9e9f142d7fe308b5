#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "drive/driver.h"

namespace tinsel {

/// Works the app at random: gestures on controls and on the canvas, keys, pauses and waits. The same seed does the
/// same things. When the app quits, it is started again.
class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed) : driver(driver), generator(seed) {}

  void Run(int actions);

  /// How many actions began on each screen, under each popup and with each tool, such as "screen canvas", "popup
  /// ColorPicker" and "tool stamp", and how many went to each control, such as "control Undo".
  const std::map<std::string, int>& Visits() const { return visits; }

 private:
  void Act();
  void TapControl();
  void DragFromControl();
  void CarryToCanvas();
  void TapCanvas();
  void HoldCanvas();
  void Scribble();
  void Pinch();
  void Fumble();
  void Back();
  void PauseAndResume();
  void Wait();
  void Type();

  float Between(float low, float high) { return std::uniform_real_distribution(low, high)(generator); }
  std::size_t Below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator); }
  Vec2 PointIn(const Rect& rect);
  Vec2 PointOnScreen();
  Vec2 PointOnCanvas();
  Vec2 PointOnControl();
  Vec2 PointNear(Vec2 point);

  Driver& driver;
  std::mt19937_64 generator;
  std::map<std::string, int> visits;
};

}  // namespace tinsel
