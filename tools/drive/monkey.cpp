#include "drive/monkey.h"

#include "drive/app_state.h"
#include "drive/reach.h"
#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "platform/scene/keyboard.h"

namespace tinsel {

void Monkey::Run(int actions) {
  driver.Resume();
  for (int i = 0; i < actions; ++i) {
    Act();
    if (driver.HasQuit()) driver.Restart();
  }
}

void Monkey::Act() {
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };
  static constexpr Habit kHabits[] = {{42, &Monkey::TapControl},    {5, &Monkey::DragFromControl},
                                      {20, &Monkey::TapCanvas},     {3, &Monkey::HoldCanvas},
                                      {9, &Monkey::Scribble},       {3, &Monkey::Pinch},
                                      {3, &Monkey::Fumble},         {3, &Monkey::Back},
                                      {1, &Monkey::PauseAndResume}, {11, &Monkey::Wait}};  // Out of 100.

  if (Keyboard::IsVisible() && Below(2) == 0) return Type();
  int roll = static_cast<int>(Below(100));
  for (const Habit& habit : kHabits) {
    if ((roll -= habit.weight) < 0) return (this->*habit.act)();
  }
}

void Monkey::TapControl() { driver.Tap(PointOnControl()); }

void Monkey::DragFromControl() { driver.Drag({PointOnControl(), PointOnScreen()}); }

void Monkey::TapCanvas() { driver.Tap(PointOnCanvas()); }

void Monkey::HoldCanvas() { driver.Hold(Below(4) == 0 ? PointOnControl() : PointOnCanvas(), 1); }

void Monkey::Scribble() {
  std::vector<Vec2> points{PointOnCanvas()};
  const float stride = Screen::Height() / 6.f;
  for (std::size_t left = 1 + Below(3); left > 0; --left) {
    points.push_back(points.back() + Vec2{Between(-stride, stride), Between(-stride, stride)});
  }
  driver.Drag(points);
}

void Monkey::Pinch() {
  const Vec2 centre = PointOnCanvas();
  const Vec2 distances{Between(0, Screen::Width()), Between(0, Screen::Width())};
  driver.Pinch(centre, distances.x, distances.y);
}

/// A small hand: several fingers come and go out of step, and a key or a pause may fall in between.
void Monkey::Fumble() {
  constexpr FingerId kFingers = 3;
  for (std::size_t left = 4 + Below(10); left > 0 && !driver.HasQuit(); --left) {
    const FingerId finger = static_cast<FingerId>(Below(kFingers));
    const std::size_t roll = Below(30);
    if (roll < 12) {
      Input::FingerDown(finger, Below(2) == 0 ? PointOnControl() : PointOnCanvas());
    } else if (roll < 21) {
      Input::FingerMove(finger, PointOnScreen());
    } else if (roll < 28) {
      Input::FingerUp(finger);
    } else {
      roll == 28 ? Back() : PauseAndResume();
    }
    driver.Step(static_cast<int>(Below(4)));
  }
  for (FingerId finger = 0; finger < kFingers; ++finger) Input::FingerUp(finger);
  driver.WaitUntil([&] { return Input::TouchCount() == 0 || driver.HasQuit(); });
  driver.Step(2);
}

void Monkey::Back() { driver.Back(); }

void Monkey::PauseAndResume() {
  driver.Pause();
  const float mostSeconds = Below(10) == 0 ? 200'000 : 60;
  driver.GetClock().Advance(Between(0, mostSeconds));
  if (!driver.HasQuit()) driver.Resume();
}

void Monkey::Wait() { driver.Wait(Below(5) == 0 ? Between(1, 3) : Between(0, 0.6f)); }

void Monkey::Type() {
  static constexpr const char* kTexts[] = {"Merry Christmas", "",         "  ",         "Ho\nho\nho", "Joyeux Noël",
                                           "С Рождеством",    "圣诞快乐", "ميلاد مجيد", "🎄",          "<b><i>open",
                                           "\xff\xfe broken"};
  driver.Type(kTexts[Below(std::size(kTexts))]);
}

Vec2 Monkey::PointIn(const Rect& rect) { return rect.Min() + rect.Size() * Vec2{Between(0, 1), Between(0, 1)}; }

Vec2 Monkey::PointOnScreen() { return PointIn(Rect::Between({0, 0}, Screen::Size())); }

Vec2 Monkey::PointOnCanvas() {
  const Rect canvas = ReadAppState().canvasRect.Intersection(Rect::Between({0, 0}, Screen::Size()));
  return canvas.IsEmpty() ? PointOnScreen() : PointIn(canvas);
}

Vec2 Monkey::PointOnControl() {
  std::vector<ControlInfo> controls = ActiveControls();
  std::ranges::shuffle(controls, generator);
  for (const ControlInfo& control : controls) {
    if (const auto point = TouchPoint(control)) return *point;
  }
  return PointOnScreen();
}

}  // namespace tinsel
