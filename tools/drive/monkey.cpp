/*
 * Works the app through random actions. Run repeats Act, which counts where the app stands and
 * picks a habit by weight; the habits draw their places from the point methods and act mostly
 * through the driver. All chance comes from one generator, so adding, dropping or reordering a
 * single draw changes everything that follows for the same seed.
 */
#include "drive/monkey.h"

#include "canvas/drawer_main.h"
#include "drive/app_state.h"
#include "drive/reach.h"
#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "platform/scene/keyboard.h"

namespace tinsel {
namespace {

/// In the order of `DrawingModes`.
constexpr const char* kTools[] = {"line", "stamp", "fill", "creator", "text"};

/// How much a control attracts, beside an ordinary one. Like a child, the monkey stays a while with what it has begun.
float Appeal(const std::string& control) {
  static constexpr std::pair<const char*, float> kByStartOfName[] = {
      {"Banner", 0.1f}, {"Home", 0.2f}, {"CreatorHome", 0.2f}, {"Back", 0.4f}, {"OK", 0.6f},
      {"Design", 2},    {"Yes", 2},     {"Tool", 2},           {"Stamp", 4},   {"Text", 4}};
  // The first start that fits decides, and a name that fits none gets 1. A longer start must
  // therefore stand before a shorter one that it begins with.
  for (const auto& [start, appeal] : kByStartOfName) {
    if (control.starts_with(start)) return appeal;
  }
  return 1;
}

}  // namespace

void Monkey::Run(int actions) {
  // Also wakes a driver that was left paused; it throws if the app has already quit.
  driver.Resume();
  for (int i = 0; i < actions; ++i) {
    Act();
    // Habits such as Back can end the app, so it is started again before the next action needs it.
    if (driver.HasQuit()) driver.Restart();
  }
}

void Monkey::Act() {
  struct Habit {
    int whileDrawing, elsewhere;  // Each column adds up to 100.
    void (Monkey::*act)();
  };
  static constexpr Habit kHabits[] = {{34, 70, &Monkey::TapControl},  {6, 10, &Monkey::DragFromControl},
                                      {7, 1, &Monkey::CarryToCanvas}, {19, 2, &Monkey::TapCanvas},
                                      {3, 1, &Monkey::HoldCanvas},    {17, 2, &Monkey::Scribble},
                                      {3, 1, &Monkey::Pinch},         {4, 3, &Monkey::Fumble},
                                      {1, 2, &Monkey::Back},          {1, 1, &Monkey::PauseAndResume},
                                      {5, 7, &Monkey::Wait}};

  const AppState state = ReadAppState();
  const bool isDrawing = (state.screen == "canvas" || state.screen == "MandalCreator") && state.popup == "none";
  ++visits["screen " + state.screen];
  ++visits["popup " + state.popup];
  // The mode is an index into kTools, so a new mode needs a name there, or this reads past the
  // end.
  if (isDrawing) ++visits[std::string("tool ") + kTools[static_cast<int>(DrawerMain::Instance()->ActiveDrawingMode())]];

  // Half of the time an open keyboard is left alone, and an ordinary action happens with it still
  // up.
  if (Keyboard::IsVisible() && Below(2) == 0) return Type();
  int roll = static_cast<int>(Below(100));
  for (const Habit& habit : kHabits) {
    // Each habit takes its share off the roll, and the one that brings it below zero acts. While
    // drawing, a roll of 50 goes to 16, 10, 3 and then -16, which is TapCanvas.
    if ((roll -= isDrawing ? habit.whileDrawing : habit.elsewhere) < 0) return (this->*habit.act)();
  }
}

void Monkey::TapControl() { driver.Tap(PointOnControl()); }

/// Scrolls a list, moves a slider or pulls at a handle.
void Monkey::DragFromControl() {
  const Vec2 start = PointOnControl();
  driver.Drag({start, Below(3) == 0 ? PointOnScreen() : PointNear(start)});
}

void Monkey::CarryToCanvas() { driver.Drag({PointOnControl(), PointOnCanvas()}); }

void Monkey::TapCanvas() { driver.Tap(PointOnCanvas()); }

void Monkey::HoldCanvas() { driver.Hold(Below(4) == 0 ? PointOnControl() : PointOnCanvas(), 1); }

void Monkey::Scribble() {
  std::vector<Vec2> points{PointOnCanvas()};
  // Each point lies near the one before, which makes a line of two to four points.
  for (std::size_t left = 1 + Below(3); left > 0; --left) points.push_back(PointNear(points.back()));
  driver.Drag(points);
}

void Monkey::Pinch() {
  const Vec2 centre = PointOnCanvas();
  // Drawn in braces, which evaluate from left to right. As arguments of the call, the two draws
  // could swap with another compiler and the seed would give another run.
  const Vec2 distances{Between(0, Screen::Width()), Between(0, Screen::Width())};
  driver.Pinch(centre, distances.x, distances.y);
}

/// A small hand: several fingers come and go out of step, and a key or a pause may fall in between.
void Monkey::Fumble() {
  constexpr FingerId kFingers = 3;
  // Feeds the input directly, because the driver's gestures lift their fingers before they return.
  // Of 30 rolls 12 put a finger down, 9 move one, 7 lift one, one goes back and one pauses.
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
  // Lifts every finger, whether it is down or not, and waits for the touches to end, so that none
  // runs on into the next action.
  for (FingerId finger = 0; finger < kFingers; ++finger) Input::FingerUp(finger);
  driver.WaitUntil([&] { return Input::TouchCount() == 0 || driver.HasQuit(); });
  driver.Step(2);
}

void Monkey::Back() { driver.Back(); }

void Monkey::PauseAndResume() {
  driver.Pause();
  // One pause in ten may last up to 200,000 seconds, a little over two days; the others stay
  // within a minute. The clock jumps without stepping frames.
  const float mostSeconds = Below(10) == 0 ? 200'000 : 60;
  driver.GetClock().Advance(Between(0, mostSeconds));
  if (!driver.HasQuit()) driver.Resume();
}

void Monkey::Wait() { driver.Wait(Below(5) == 0 ? Between(1, 3) : Between(0, 0.6f)); }

void Monkey::Type() {
  static constexpr const char* kTexts[] = {"Merry Christmas", "",         "  ",         "Ho\nho\nho", "Joyeux Noël",
                                           "С Рождеством",    "圣诞快乐", "ميلاد مجيد", "🎄",          "<b><i>open",
                                           "\xff\xfe broken"};
  ++visits["keyboard"];
  driver.Type(kTexts[Below(std::size(kTexts))]);
}

Vec2 Monkey::PointIn(const Rect& rect) { return rect.Min() + rect.Size() * Vec2{Between(0, 1), Between(0, 1)}; }

Vec2 Monkey::PointOnScreen() { return PointIn(Rect::Between({0, 0}, Screen::Size())); }

Vec2 Monkey::PointOnCanvas() {
  // A canvas that is zoomed in reaches beyond the screen, so only the part in view is used.
  // Without a canvas the part is empty and the whole screen serves.
  const Rect canvas = ReadAppState().canvasRect.Intersection(Rect::Between({0, 0}, Screen::Size()));
  return canvas.IsEmpty() ? PointOnScreen() : PointIn(canvas);
}

Vec2 Monkey::PointOnControl() {
  std::vector<ControlInfo> controls = ActiveControls();
  std::erase_if(controls, [](const ControlInfo& control) { return control.visibleRect.IsEmpty(); });

  // A crowd, such as the colours of a palette, must not draw all touches away from the few buttons beside it.
  const auto parentOf = [](const ControlInfo& control) { return control.object->GetTransform().Parent(); };
  // Counts the controls under each parent, as floats so that the division below keeps its
  // fraction. The map is only looked up and never walked, so the order of the addresses cannot
  // affect a run.
  std::map<const Transform*, float> crowds;
  for (const ControlInfo& control : controls) ++crowds[parentOf(control)];
  std::multimap<float, const ControlInfo*> byLot;
  for (const ControlInfo& control : controls) {
    // Up to five siblings keep their full appeal, and larger groups share that of five: 20 colours
    // weigh 0.25 each.
    const float appeal = Appeal(control.name) * std::min(1.f, 5 / crowds[parentOf(control)]);
    // The smallest of such lots falls to a control in proportion to its appeal, so appeal 4 comes
    // before appeal 1 four times in five. Sorting by lot also gives the order in which to try the
    // others when the first cannot be touched. The pointers need the list to stay as it is.
    byLot.emplace(std::exponential_distribution(appeal)(generator), &control);
  }

  for (const auto& [lot, control] : byLot) {
    if (const auto point = TouchPoint(*control)) {
      ++visits["control " + control->name];
      // Not always in the middle, or sliders and colour fields would keep their values.
      const Vec2 anywhere = PointIn(control->visibleRect);
      // Something else may lie over the random point; then the point already found to reach the
      // control is used.
      return control->object == ControlAt(anywhere) ? anywhere : *point;
    }
  }
  return PointOnScreen();
}

Vec2 Monkey::PointNear(Vec2 point) {
  const float stride = Screen::Height() / 6.f;
  // The point is not held within the screen, so a drag may run over its edge.
  return point + Vec2{Between(-stride, stride), Between(-stride, stride)};
}

}  // namespace tinsel
