/*
 * Gathers one snapshot of where the app stands from the window manager, the popups, the drawer and
 * the current drawing. Each source fills its own fields, and what cannot be read keeps the default
 * that the struct gives it.
 */
#include "drive/app_state.h"

#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "canvas/drawer_main.h"
#include "library/coloring_page_model.h"
#include "screens/popup_controller.h"
#include "screens/popup_screen.h"
#include "screens/window_manager.h"
#include "screens/zoom_controller.h"

namespace tinsel {

AppState ReadAppState() {
  AppState state;
  state.popup = NameOf(PopupScreen::CurrentlyOpenPopup());
  const Ref<WindowManager> windows = WindowManager::instance();
  // The drawer, the panel and the zoom are not asked for before there is a window manager.
  if (!windows) return state;

  // A question or a colour panel of the colouring and effects screens is none of the popup manager's.
  const Ref<SceneObject>& panel = PopupController::Instance()->PUView->CurrentlyOpenPopup();
  // An open popup wins over a panel, so the panel's name is taken only when no popup is open.
  if (panel && !PopupScreen::IsAnyOpen()) state.popup = panel->Name();
  state.screen = NameOf(windows->ActiveScreen());
  state.color = DrawerMain::Instance()->CurColor();
  state.undo = std::ssize(DrawerMain::Instance()->UndoStack());
  if (const auto& drawing = Coloring::CurrentDrawing()) {
    if (drawing->ColoringPage) state.page = drawing->ColoringPage->Name;
    state.canvas = drawing->DrawingSizeInt();
    state.canvasRect = ZoomController::Instance()->GetTransform().WorldRect();
  }
  return state;
}

}  // namespace tinsel
