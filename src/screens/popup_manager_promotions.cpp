// The moments at which the popup manager offers a promotion, and the buttons of those popups.

#include "canvas/coloring.h"
#include "engagement/promo_popup_screen.h"
#include "engagement/review_rate_manager.h"
#include "platform/core/errors.h"
#include "platform/gfx/sprite.h"
#include "platform/scene/host_layer.h"
#include "platform/storage/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/popup_manager.h"
#include "screens/promo_rules.h"
#include "screens/store_link.h"
#include "screens/window_manager.h"
#include "startup/app_settings.h"
#include "startup/edition.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

/// Each icon is named after its app's package.
constexpr char kIconSheet[] = "OtherAppIcons/iconsheet";

}  // namespace

bool PopupManager::handlePromoPopupMoment(PromoMoment moment, Action actionAfterPopupClosing) {
  if (std::exchange(handlePromoMomentRunning, true)) return false;
  bool opened = false;
  Errors::Guard([&] { opened = OpenPromo(moment, std::move(actionAfterPopupClosing)); });
  handlePromoMomentRunning = false;
  return opened;
}

bool PopupManager::OpenPromo(PromoMoment moment, Action actionAfterPopupClosing) {
  std::string list = BeginMoment(moment);
  // A promotion gives way to a sheet of the host, to a review asked for on this screen, which may still wait for the
  // user to rest, and to the privacy policy; it replaces a popup of the app's own.
  const Ref<ReviewRateManager> reviews = ReviewRateManager::Existing();
  if (HostLayer::IsUp() || (reviews && reviews->HasAskedOnThisScreen()) ||
      (privacyPolicyPopup && privacyPolicyPopup->ActiveSelf())) {
    return false;
  }
  if (adClicked) list = BeginMoment(PromoMoment::BackFromOpenedAd);

  const auto promo = FirstAvailablePromo(ShuffledEntries(list), [this](PopupType type) {
    return IsPromoAvailable(type) && !allPromoScreens.at(type)->DontAsk();
  });
  const PromoHistory history{SecondsClock(), FirstStartSecond(), PromoPopupScreen::SecondsLastPromo(), StartNumber()};
  if (!promo || !IsPromoDue(moment, history, RemoteSettings::Settings())) return false;

  OpenPopup(*promo, std::move(actionAfterPopupClosing));
  if (moment == PromoMoment::AppClose) appExitByBackButtonTried = true;
  return true;
}

/// Sets what the moment entails, popup or not, and answers its list of popups.
std::string PopupManager::BeginMoment(PromoMoment moment) {
  const RemoteDefinitions& settings = RemoteSettings::Settings();
  switch (moment) {
    case PromoMoment::AppStart:
      return settings.popup_at_start;
    case PromoMoment::AppClose:
      return settings.popup_at_app_close;
    case PromoMoment::BackToCanvas:
      instantClosePopup = true;
      return settings.popup_at_back_to_index;
    case PromoMoment::InterstitialClose:
      PromoPopupScreen::SetSecondsLastPromo(0);
      return settings.popup_at_interstitial_close;
    case PromoMoment::BackFromOpenedAd:
      SetAdClicked(false);
      return settings.popup_at_back_from_opened_ad;
  }
  return {};
}

bool PopupManager::IsPromoAvailable(PopupType type) const {
  return allPromoScreens.contains(type) && (type != PopupType::SpecificApp || !specificAppPackageName.empty());
}

void PopupManager::RemovePromoFromAvailableList(PopupType type, bool force) {
  if (force || RemoteSettings::Settings().popup_promo_once_per_session) allPromoScreens.erase(type);
}

void PopupManager::SetDontAsk(PopupType type) {
  if (IsPromoAvailable(type)) allPromoScreens.at(type)->SetNoMore();
}

void PopupManager::DontAskReviewPopup() {
  SetDontAsk(PopupType::Review);
  ClosePopup(PopupType::Review);
}

void PopupManager::SetSpecificAppPopup() {
  if (SettingsTheme::IsSimpleTheme) return;
  const auto icons = Resources::List(kIconSheet);
  const Edition& edition = Edition::Current();
  const auto isListed = [&](const std::string& id) {
    return id != edition.packageName &&
           (std::ranges::find(edition.ourApps, id) != edition.ourApps.end() ||
            std::ranges::find(edition.otherApps, id, &Edition::OtherApp::packageName) != edition.otherApps.end());
  };
  for (const std::string& id : ShuffledEntries(RemoteSettings::Settings().specific_app_packagename)) {
    const auto icon = std::ranges::find(icons, fmt::format("{}/{}", kIconSheet, id));
    if (icon == icons.end() || !isListed(id)) continue;
    specificAppIcon->SetSprite(LoadSprite(*icon));
    specificAppPackageName = id;
    specificAppText->SetTerm(id.find("puzzle") != id.npos ? "Popup_LovePuzzlingPromo" : "Popup_LovePaitingPromo");
    return;
  }
  // The default names no other app, which must not rule the popup out before the remote settings could name one.
  if (RemoteSettings::AreFirebaseSettingRetrieved()) RemovePromoFromAvailableList(PopupType::SpecificApp, true);
}

void PopupManager::OpenSpecificAppUrl() {
  WindowManager::instance()->OpenUrl(StoreLink(specificAppPackageName, "SpecificAppPopup"));
}

void PopupManager::BtnRateApp() { ReviewRateManager::ShowReviewViaAppMarketUrl(); }

void PopupManager::ShowReviewClean() {
  if (SettingsTheme::IsSimpleTheme && AppSettings::IsRunningAsBeta()) {
    Coloring::Instance()->ShowClearCanvas();
  } else {
    ReviewRateManager::Instance()->AskForReview();
  }
}

}  // namespace tinsel
