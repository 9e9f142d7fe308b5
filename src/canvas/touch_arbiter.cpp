#include "canvas/touch_arbiter.h"

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "canvas/drawer_main.h"
#include "canvas/eye_dropper.h"
#include "engagement/analytics_handler.h"
#include "overlays/stamp_manager.h"
#include "overlays/text_manager.h"
#include "platform/core/clock.h"
#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "screens/popup_screen.h"
#include "screens/window_manager.h"
#include "screens/zoom_controller.h"

namespace tinsel {
namespace {

/// A finger must move the screen's height divided by one of these to count as dragging.
constexpr float PART_OF_SCREENHEIGHT_USED_FOR_DRAG_SHORT = 80;
constexpr float PART_OF_SCREENHEIGHT_USED_FOR_DRAG_LONG = 10;
/// A touch that comes within so many seconds of the last gets the long distance: quick taps slip, and a pinch's second
/// finger may land late.
constexpr float kQuickRetouchSeconds = 0.3f;
/// For so many seconds a second finger still turns a touch into a pinch.
constexpr float tresholdMultiTouch = 0.3f;

float Now() { return Time::RealtimeSinceStartup(); }

ZoomController& Zoom() { return *ZoomController::Instance(); }

bool IsBelowViewport(Vec2 point) {
  return point.y < CanvasBackground::Instance()->DeviceMaxDrawingViewPortScreenSpaceCorners()[0].y;
}

bool IsAboveCanvasBottom(Vec2 point) {
  const auto& drawing = Coloring::CurrentDrawing();
  return drawing && point.y > drawing->DrawingScreenSpaceCornersZoomedOut[0].y;
}

}  // namespace

void TouchArbiter::Start() { minimumDragDistance = Screen::Height() / PART_OF_SCREENHEIGHT_USED_FOR_DRAG_SHORT; }

void TouchArbiter::Update() {
  if (!TakesTouches()) {
    // The finger will lift unseen.
    FinishOpenStroke();
    EyeDropper::Instance()->CancelIfVisible();
    return;
  }
  const Finger finger{Input::PointerPosition(), Input::PointerDown(), Input::PointerHeld(), Input::PointerUp()};
  const int fingers = Input::TouchCount();

  // The next touch may follow without an empty frame between them.
  if (gesture != Gesture::None && (fingers == 0 || (fingers == 1 && finger.down))) EndTouch();
  if (fingers == 0) return;
  // A lifting finger starts nothing: it may just have clicked away the control that it was on.
  if (gesture == Gesture::None && (finger.up || IsBelowViewport(finger.position) || DrawerMain::RaycastGameUI()))
    return;
  if (gesture == Gesture::Pan && LeftViewportWhilePanning(finger.position)) return;

  const bool mayPinch = gesture == Gesture::None || Now() - momentFirstTouch < tresholdMultiTouch || touch.mayBePinch;
  if (gesture == Gesture::Pinch || (fingers > 1 && mayPinch)) {
    Pinch();
  } else if (IsPan()) {
    Pan(finger.position);
  } else if (gesture != Gesture::Pan) {
    UseTool(finger);
  }
}

bool TouchArbiter::TakesTouches() const {
  const ScreenType screen = WindowManager::instance()->ActiveScreen();
  return (screen == ScreenType::canvas || screen == ScreenType::MandalCreator) && !PopupScreen::IsAnyOpen() &&
         !Coloring::Instance()->BusyLoadingColoringPage() && drawer.DrawingEnabled() &&
         !StampManager::Instance()->IsUsingRotateResizeTool() && !TextManager::Instance()->IsUsingRotateResizeTool();
}

bool TouchArbiter::LeftViewportWhilePanning(Vec2 finger) {
  if (IsBelowViewport(finger)) {
    Zoom().EnablePush();
    fingerIsSwipingOnBottomGUI = true;
  } else if (std::exchange(fingerIsSwipingOnBottomGUI, false)) {
    Zoom().ResetPush();
    Zoom().SetStartDraggingPosition(finger);
  }
  return fingerIsSwipingOnBottomGUI;
}

bool TouchArbiter::IsPan() const {
  if (distance <= minimumDragDistance) return false;
  switch (drawer.ActiveDrawingMode()) {
    case DrawingModes::fill:
      return !EyeDropper::Instance()->EyeDropperBusy() && !drawer.EyeDropperEnabledByButton;
    case DrawingModes::stamp:
      return !touch.boolDragging && !stampMotherTouched;
    case DrawingModes::text:
      return !touch.boolDragging && !textMotherTouched;
    default:
      return false;
  }
}

void TouchArbiter::Pan(Vec2 finger) {
  const bool starts = gesture != Gesture::Pan;
  if (starts) {
    Zoom().ResetPush();
    Zoom().SetStartDraggingPosition(finger);
  }
  Zoom().HandleSingleFingerDragging(finger);
  gesture = Gesture::Pan;
  momentFirstTouch = Now();
  if (!starts) return;
  CancelOpenStroke();
  DrawerMain::OnSingleFingerDragStarted();
}

void TouchArbiter::Pinch() {
  const auto touches = Input::Touches();
  // A finger that comes back starts from where it lands.
  if (touches.size() < 2) return Zoom().ResetStartMultitouchValues();
  const Vec2 first = touches[0].position, second = touches[1].position;
  if (gesture == Gesture::Pinch) return Zoom().Zoom(first, second);

  Zoom().SetZooming(true);
  Zoom().SetStartMultitouchValues(first, second);
  Zoom().ResetPush();
  DrawerMain::DeselectStampAndText();
  CancelOpenStroke();
  gesture = Gesture::Pinch;
  DrawerMain::OnMultiFingerInputStarted();
}

void TouchArbiter::EndTouch() {
  FinishOpenStroke();
  EyeDropper::Instance()->CancelIfVisible();
  Zoom().EnablePush();
  Log::Info("Drawermain End Touch...");
  gesture = Gesture::None;
  touch = {};
  timeStartTouch = distance = 0;
  Zoom().SetZooming(false);
  Zoom().ResetStartMultitouchValues();
  fingerIsSwipingOnBottomGUI = stampMotherTouched = textMotherTouched = false;
}

void TouchArbiter::UseTool(const Finger& finger) {
  const bool starts = gesture == Gesture::None;
  const DrawingModes mode = drawer.ActiveDrawingMode();
  if (mode == DrawingModes::stamp || mode == DrawingModes::text) {
    PlaceStampOrText(finger);
  } else if (mode != DrawingModes::fill || !PickColor(finger)) {
    Stroke(finger);
  }
  if (!starts) return;
  Zoom().ResetPush();
  momentFirstTouch = Now();
  gesture = Gesture::Drawing;
  DrawerMain::OnDrawingStarted();
}

/// Answers whether the eye dropper took the finger in this frame.
bool TouchArbiter::PickColor(const Finger& finger) {
  EyeDropper& dropper = *EyeDropper::Instance();
  if (dropper.EyeDropperDisabled()) return false;
  if (finger.down) dropper.RegisterStartTouch(finger.position);
  if (finger.held) dropper.TryEyeDropperOnTouchMove(finger.position);
  if (!dropper.EyeDropperBusy() && !drawer.EyeDropperEnabledByButton) return false;
  // However the pick ends, this finger paints nothing any more.
  CancelOpenStroke();
  if (finger.up) dropper.HandleEndTouch();
  return true;
}

bool TouchArbiter::FollowsFinger() const {
  const DrawingModes mode = drawer.ActiveDrawingMode();
  return mode == DrawingModes::line || mode == DrawingModes::erase;
}

void TouchArbiter::Stroke(const Finger& finger) {
  if (touch.boolBeginFired && (!touch.boolDrawing || touch.mayBePinch)) {
    distance = glm::distance(touchBeginPosition, finger.position);
    const bool isQuick = timeStartTouch - timeEndTouch < kQuickRetouchSeconds;
    // Where the view cannot move, a tap that slips is no pan either, but still a tap where the finger went down.
    const bool isTapThatMaySlip = isQuick || (!FollowsFinger() && !Zoom().CanPan());
    minimumDragDistance = Screen::Height() / (isTapThatMaySlip ? PART_OF_SCREENHEIGHT_USED_FOR_DRAG_LONG
                                                               : PART_OF_SCREENHEIGHT_USED_FOR_DRAG_SHORT);
    if (FollowsFinger()) {
      // A line starts where the finger went down, however soon it came; until it has gone as far as a quick one must,
      // a second finger may still take it for a pinch.
      touch.mayBePinch = isQuick && distance <= minimumDragDistance;
      touch.boolDrawing |= distance > Screen::Height() / PART_OF_SCREENHEIGHT_USED_FOR_DRAG_SHORT;
    } else {
      touch.boolDrawing = distance > minimumDragDistance;
    }
  }
  if (finger.down && IsAboveCanvasBottom(finger.position)) {
    timeStartTouch = Now();
    touch.boolBeginFired = true;
    touchBeginPosition = finger.position;
  }
  if (finger.held && touch.boolDrawing) {
    BeginStroke();
    drawer.ActiveDrawer().DrawMove(finger.position);
  }
  if (!finger.up) return;

  timeEndTouch = Now();
  // A touch that the system took away is no tap.
  if (touch.boolBeginFired && !Input::Touches().front().cancelled) BeginStroke();
  FinishOpenStroke();
  touch = {};
  stampMotherTouched = false;
  DrawerMain::OnFingerUpAfterDrawing();
}

void TouchArbiter::BeginStroke() {
  if (std::exchange(touch.boolBeginDrawn, true)) return;
  pushesBeforeStroke = drawer.UndoPushes();
  IDrawer& tool = drawer.ActiveDrawer();
  tool.DrawBegin(touchBeginPosition, drawer.SortingOrder()[tool.SortingLayer()]);
  ++drawer.SortingOrder()[tool.SortingLayer()];
}

void TouchArbiter::FinishOpenStroke() {
  if (!touch.boolBeginDrawn) return;
  touch = {};
  drawer.ActiveDrawer().DrawEnd();
  if (drawer.ActiveDrawingMode() == DrawingModes::line) AnalyticsHandler::SetLineToolUsed(true);
  // Every change of the picture can be undone, so a stroke that left no entry, such as a fill on a line, changed
  // nothing.
  if (drawer.UndoPushes() != pushesBeforeStroke) drawer.MarkDrawnOn();
}

void TouchArbiter::CancelOpenStroke() {
  if (std::exchange(touch, {}).boolBeginDrawn) drawer.ActiveDrawer().CancelCurrentDrawingAction();
  stampMotherTouched = false;
}

void TouchArbiter::PlaceStampOrText(const Finger& finger) {
  StampManager& stamps = *StampManager::Instance();
  TextManager& texts = *TextManager::Instance();
  const bool isStamp = drawer.ActiveDrawingMode() == DrawingModes::stamp;
  if (!isStamp) Log::Info("Handle: Text action");

  if (finger.down) {
    touchBeginPosition = finger.position;
    isStamp ? stamps.DeactivateEditModeIfClickedOnNonUIObject(finger.position)
            : texts.DeactivateEditModeIfClickedOutsideTextInEditMode(finger.position);
  } else if (finger.held) {
    distance = glm::distance(touchBeginPosition, finger.position);
    // What a finger brings from the panel is new, whatever is selected; it is that which is dragged on.
    if ((isStamp ? stampMotherTouched : textMotherTouched) && !touch.boolDrawing) {
      if (DrawerMain::RaycastGameUI()) return;
      drawer.ActiveDrawer().DrawBegin(finger.position, 1);
      touch.boolDrawing = true;
      drawer.MarkDrawnOn();
    } else if (isStamp ? stamps.IsStampDragable() : texts.IsTextDragable()) {
      isStamp ? stamps.SetPosition(finger.position) : texts.SetPosition(finger.position);
      touch.boolDragging = true;
    }
  } else if (finger.up) {
    if (isStamp) Log::Info("Handle: Stamp action");
    EndTouch();
  }
}

}  // namespace tinsel
