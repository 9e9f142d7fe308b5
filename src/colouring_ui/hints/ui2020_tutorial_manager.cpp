/*
 * Queues hints for the gestures that the user has not made yet, and shows them on the canvas one
 * after another. Awake builds the queue and subscribes to the app's events, which then drive the
 * rest: some try the front hint, some withdraw the one on show, some record a gesture as done. A
 * hint that is withdrawn or runs out of time stays in the queue and can be tried again; a recorded
 * one leaves it and is remembered in the preferences.
 */
#include "colouring_ui/hints/ui2020_tutorial_manager.h"

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "colouring_ui/color_picker_view.h"
#include "colouring_ui/colours/specific_color_button.h"
#include "colouring_ui/hints/hand_manager.h"
#include "colouring_ui/styles/extend_bar_view.h"
#include "colouring_ui/tool_selector_view.h"
#include "colouring_ui/ui2020_main_controller.h"
#include "library/coloring_page_model.h"
#include "platform/storage/preferences.h"
#include "screens/popup_manager.h"
#include "screens/popup_view.h"
#include "screens/window_manager.h"
#include "startup/app_settings.h"

namespace tinsel {
namespace {

using Tutorial = UI2020TutorialManager::Tutorial;
using enum Tutorial;

constexpr int kLastSessionWithHints = 2;
constexpr char kAllEndedKey[] = "AllTutorials_ended";

// The names follow the order of the enum, since its value is the index: PinchToZoom is 2 and gives
// "PinchToZoom_ended". The strings are stored, so changing one would bring a finished hint back.
std::string EndedKey(Tutorial tutorial) {
  constexpr const char* kNames[] = {"TapToDraw", "SelectSpecificColor", "PinchToZoom", "SettingsButton", "none"};
  return std::string(kNames[static_cast<int>(tutorial)]) + "_ended";
}

bool IsColouringAPage() {
  const ColoringPagePtr page = Coloring::CurrentPage();
  const ScreenName screen = WindowManager::instance()->CurrentScreenName();
  return page && !page->IsClearColoringPage() && WindowManager::instance()->ActiveScreen() == ScreenType::canvas &&
         (screen == ScreenName::NormalColoring || screen == ScreenName::Mystery) &&
         UI2020MainController::ActiveGuiMode() == UI2020MainController::GUIMode::Coloring;
}

}  // namespace

void UI2020TutorialManager::Awake() {
  // Session 2 still has hints, session 3 has none. Leaving here keeps the queue empty, which makes
  // each later tryShowNextTutorial return at once.
  if (Preferences::HasKey(kAllEndedKey) || AppSettings::SessionNumber() > kLastSessionWithHints) return;
  for (Tutorial tutorial : {TapToDraw, SelectSpecificColor, PinchToZoom, Tutorial::SettingsButton}) {
    if (!Preferences::HasKey(EndedKey(tutorial))) tutorialsToBeDone.push_back(tutorial);
  }
  tutorialsToBeDone.push_back(none);
  Subscribe();
}

void UI2020TutorialManager::Subscribe() {
  const auto end = [this] { endCurrentTutorial(); };
  const auto giveWayWhile = [this](bool shown) { shown ? endCurrentTutorial() : tryShowNextTutorial(); };

  WindowManager::OnBeforeScreenChange.Add(this, [this](ScreenType from, ScreenType) {
    if (from == ScreenType::canvas) endCurrentTutorial();
  });
  WindowManager::OnAfterScreenChange.Add(this, [this](ScreenType, ScreenType to) {
    if (to == ScreenType::canvas) tryShowNextTutorial();
  });
  // A page selects the fill tool when it is ready to be drawn on, and that ends the hint that its screen began.
  Coloring::OnNewColoringPageFullyLoaded.Add(this, &UI2020TutorialManager::tryShowNextTutorial);

  PopupManager::OnBeforeOpenPopup.Add(this, end);
  PopupView::OnOpenPopup.Add(this, end);
  UI2020MainController::OnGuiModeChange.Add(this, end);
  DrawerMain::OnChangeDrawingTool.Add(this, end);
  ColorPickerView::OnColorPickerShow.Add(this, giveWayWhile);
  ToolSelectorView::ToolsMenuShow.Add(this, giveWayWhile);
  // When a selector opens, giveWayWhile has already cleared the active hint, so the mark only
  // records the gesture and starts no new hint over the open bar.
  ExtendBarView::OnExtendBarShow.Add(this, [=, this](ExtendBarView::extendBarCurrentStatus status) {
    giveWayWhile(status != ExtendBarView::extendBarCurrentStatus::Closed);
    markTutorialAsFinished(Tutorial::SettingsButton);
  });

  DrawerMain::OnAddToUndoStack.Add(this, [this] {
    if (WindowManager::instance()->ActiveScreen() != ScreenType::MandalCreator) markTutorialAsFinished(TapToDraw);
  });
  DrawerMain::OnMultiFingerInputStarted.Add(this, [this] { markTutorialAsFinished(PinchToZoom); });
  SpecificColorButtonController::OnSpecificColorButtonClicked.Add(
      this, [this] { markTutorialAsFinished(SelectSpecificColor); });
}

void UI2020TutorialManager::tryShowNextTutorial() {
  if (tutorialsToBeDone.empty()) return;
  // Only the end mark is left, so later runs can skip the whole set-up. This check must come
  // before showNextTutorial, which takes the front as the hint to show.
  if (tutorialsToBeDone.front() == none) return Preferences::SetInt(kAllEndedKey, 1);
  if (Object().ActiveInHierarchy() && IsColouringAPage()) showNextTutorial();
}

void UI2020TutorialManager::showNextTutorial() {
  if (PopupScreen::IsAnyOpen() || currentlyActiveTutorial != none) return;
  endCurrentTutorial();
  currentlyActiveTutorial = tutorialsToBeDone.front();
  Log::Info("Tutorial: endcurrentutorial after: {}", DEFAULT_AFTER_TIME_CLOSE_TUTORIAL);
  // Both timers start now: the hand comes after 1 second and is hidden after 15, so it is on show
  // for 14 at the most.
  routineForStoppingTutorial = Invoke(DEFAULT_AFTER_TIME_CLOSE_TUTORIAL, [this] { endCurrentTutorial(); });
  routineForNextTutorial = Invoke(DEFAULT_TIME_START_TUTORIAL_AFTER_SCREENCHANGE, [this] { PointAtTarget(); });
}

void UI2020TutorialManager::PointAtTarget() {
  if (PopupScreen::IsAnyOpen()) return;
  switch (currentlyActiveTutorial) {
    case TapToDraw:
      return handManager->AnimationDoTap(centerOfCanvas->Position(), 10, 100, false);
    case SelectSpecificColor:
      return handManager->AnimationDoTap(SpecificColorButton->Position(), 10, 70, false);
    case PinchToZoom:
      return handManager->AnimationDoPinch(centerOfCanvas->Position(), 10, 150);
    case Tutorial::SettingsButton:
      // Without the fill tool no hand appears, but the hint still counts as active until something
      // ends it or its time runs out.
      if (DrawerMain::Instance()->ActiveDrawingMode() != DrawingModes::fill) return;
      return handManager->AnimationDoTap(SettingsButton->Position(), -40, 70, false);
    case none:
      return;
  }
}

void UI2020TutorialManager::endCurrentTutorial() {
  Log::Info("Tutorial: endcurrentutorial");
  routineForNextTutorial.Stop();
  routineForStoppingTutorial.Stop();
  // With no hint active the hand is left alone, so events may call this at any time.
  if (std::exchange(currentlyActiveTutorial, none) != none) handManager->Hide();
}

void UI2020TutorialManager::markTutorialAsFinished(Tutorial tut) {
  Preferences::SetInt(EndedKey(tut), 1);
  // A gesture made out of turn leaves the middle of the queue: a pinch during TapToDraw drops
  // PinchToZoom, and the tap hint stays on show.
  std::erase(tutorialsToBeDone, tut);
  if (tut != currentlyActiveTutorial) return;
  endCurrentTutorial();
  tryShowNextTutorial();
}

}  // namespace tinsel
