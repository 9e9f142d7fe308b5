/*
 * Closes simple popups that are shown by activating their object, and shares the app's store link
 * from one of them. They subscribe to the manager's close-all event, which is how they go away
 * together with the registered popups.
 */
#include "screens/direct_popups.h"

#include "engagement/analytics_handler.h"
#include "foundation/vantors_native_tools.h"
#include "screens/popup_manager.h"
#include "startup/language_manager.h"
#include "startup/settings_theme.h"

namespace tinsel {

void DirectPopup::Awake() { PopupManager::OnCloseAllPopups.Add(this, &DirectPopup::BtnClose); }

void DirectPopup::BtnClose() {
  Object().SetActive(false);
  // The close-all event also reaches popups that are not the open one. The check keeps them from
  // wiping the record of a popup that is.
  if (PopupScreen::CurrentlyOpenPopup() == type) PopupScreen::SetCurrentlyOpenPopup(PopupType::none);
}

void ShareAppPopupView::BtnShareApp() {
  AnalyticsHandler::LogDefaultActivityEvent(AnalyticsHandler::LogType::Sharing, "ShareApp", "SharedAppAppstoreLink");
  const std::string& link = SettingsTheme::UniformAppStoreLink();
  // Without a uniform link, the market address of the app is shared instead.
  VantorsNativeTools::Sharing::ShareText(link.empty() ? SettingsTheme::AppMarketUrl() : link,
                                         LanguageManager::GetTranslatedText("Sharing_ChooserAppTitle", ""));
  BtnClose();
}

}  // namespace tinsel
