/*
 * Builds the colouring interface in two queued steps, first the objects and then their
 * initialisation. A change of screens runs both at once if it comes first, and the queued building
 * then finds the interface in place and does nothing.
 */
#include "colouring_ui/gui_selector.h"

#include "colouring_ui/ui2020_main_controller.h"
#include "engagement/analytics_handler.h"
#include "screens/window_manager.h"
#include "startup/app_start_delayed_method_handler.h"
#include "startup/persistive_settings.h"
#include "startup/remote_settings.h"

namespace tinsel {

void GUISelector::Awake() {
  AppStartDelayedMethodHandler::AddMethodAfterSplashHideOrPolicyAccepted([this] { InstantiateColoringUI(); });
  AppStartDelayedMethodHandler::AddMethodAfterSplashHideOrPolicyAccepted([this] { InitializeColoringUI(); });
  WindowManager::OnBeforeScreenChange.Add(this, &GUISelector::loadUIIfNotPreviouslyLoaded);
}

void GUISelector::InstantiateColoringUI() {
  // Both routes come through here, so this keeps a second interface from being made.
  if (gui) return;
  // Any value other than this one gives the 2021 layout.
  const bool older = PersistiveSettings::UI_VersionForColoring() == "UI2020";
  gui = Instantiate(older ? GUI2020Template : GUI2021Template, GUIParent.Get());
  AnalyticsHandler::LogDefaultActivityEvent(AnalyticsHandler::LogType::UI_Version_Set, "UI_Version",
                                            RemoteSettings::Settings().ui_version_for_coloring);
}

// Needs the interface to exist. It has no guard like that of the building, so it runs again at
// each change of screens.
void GUISelector::InitializeColoringUI() { gui->GetInChildren<UI2020MainController>()->Initialize(); }

void GUISelector::loadUIIfNotPreviouslyLoaded() {
  InstantiateColoringUI();
  InitializeColoringUI();
}

}  // namespace tinsel
