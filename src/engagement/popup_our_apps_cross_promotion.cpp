/*
 * Fills a popup that promotes the publisher's other apps, either one app with its own text or a
 * panel of several. `Awake` chooses by the remote mode, and the single form falls back to the
 * panel when no untapped app is left. Taps are remembered in the preferences, so that an app
 * already tapped is no longer promoted alone. Both forms draw on `AppsToPromote`, which leaves out
 * the running app.
 */
#include "engagement/popup_our_apps_cross_promotion.h"

#include <algorithm>

#include "foundation/text_tools.h"
#include "platform/core/random.h"
#include "platform/core/service.h"
#include "platform/gfx/sprite.h"
#include "platform/services/system.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/popup_manager.h"
#include "screens/store_link.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

using Apps = std::vector<Edition::OtherApp>;

// Holds the tapped ids in one text, each with a comma before it: two taps give
// ",first.id,second.id".
constexpr char kClickedKey[] = "AppCrossPromoClicked";
constexpr char kGeneralTerm[] = "CrossPromo.general";

bool WasTapped(std::string_view id) { return Contains(Preferences::GetString(kClickedKey), id); }

std::string GetRandomValidPackageName(const Apps& apps) {
  // Starts at a random place and walks round the list once, so an untapped app is found if there
  // is one: with three apps and a start at 2 the order is 2, 0, 1. An empty list never enters the
  // loop, so there is no division by zero, and the result is empty.
  const std::size_t start = Random::Range(0, static_cast<int>(apps.size()));
  for (std::size_t i = 0; i < apps.size(); ++i) {
    const std::string& id = apps[(start + i) % apps.size()].packageName;
    if (!WasTapped(id)) return id;
  }
  return {};
}

/// None for an app that has no icon here, which a line names: another's icon would promote the wrong app.
SpritePtr GetIconOfPackageName(const std::string& id) {
  const std::string path = "OtherAppIcons/iconsheet/" + id + ".png";
  if (Resources::Exists(path)) return LoadSprite(path);
  Log::Notice("PROMOPOPUP: {} has no icon {}, and is shown without one", id, path);
  return nullptr;
}

std::string GetPackageNameTitle(const Apps& apps, const std::string& id) {
  const auto app = std::ranges::find(apps, id, &Edition::OtherApp::packageName);
  // An app that is not listed, or has no term of its own, gets the general text.
  return app == apps.end() || app->textTerm.empty() ? kGeneralTerm : app->textTerm;
}

}  // namespace

Apps PopupOurAppsCrossPromotion::AppsToPromote() {
  // Works on a copy, so the edition's own list keeps all its entries.
  Apps apps = Edition::Current().otherApps;
  std::erase_if(apps, [](const auto& app) { return app.packageName == SettingsTheme::PackageName(); });
  return apps;
}

void PopupOurAppsCrossPromotion::Awake() {
  Log::Info("PROMOPOPUP: Awake");
  const std::string& mode = RemoteSettings::Settings().popup_otherapps_mode;
  // The mode "5050" leaves the choice to a random draw. Any other value, an empty one included,
  // shows several apps.
  if (mode == "single" || (mode == "5050" && Random::Range(0, 2) == 0)) {
    SetupSingleAppPromotionPopup();
  } else {
    SetupMultipleAppsPromotionPopup();
  }
}

void PopupOurAppsCrossPromotion::SetupSingleAppPromotionPopup() {
  Log::Info("SETTING SINGLE APP PROMOPOPUP");
  const Apps apps = AppsToPromote();
  const std::string& wanted = RemoteSettings::Settings().popup_otherapp_singleapp;
  const bool isListed = std::ranges::find(apps, wanted, &Edition::OtherApp::packageName) != apps.end();
  if (!wanted.empty() && !isListed) Log::Warning("PROMOPOPUP: {} is not among the edition's other apps", wanted);
  // The remotely chosen app is used only while it is listed and untapped; otherwise a random
  // untapped one replaces it.
  const bool isUsable = isListed && !WasTapped(wanted);
  activeApp = isUsable ? wanted : GetRandomValidPackageName(apps);
  if (activeApp.empty()) return SetupMultipleAppsPromotionPopup();

  SetActivePanel(true);
  SpritePtr icon = GetIconOfPackageName(activeApp);
  // Has to come before the next line, which moves the icon away and leaves the pointer null.
  ActivePromotionAppIcon->Object().SetActive(icon != nullptr);  // The text and the button close up.
  ActivePromotionAppIcon->SetSprite(std::move(icon));
  const std::string term = GetPackageNameTitle(apps, activeApp);
  Log::Info("PROMOPOPUP term: {}", term);
  ActiveLocalizedAppPromotionText->SetTerm(term);
}

// Adds icons without removing earlier ones, so a second call on the same popup would show each app
// twice.
void PopupOurAppsCrossPromotion::SetupMultipleAppsPromotionPopup() {
  SetActivePanel(false);
  Apps apps = AppsToPromote();
  // Can only shorten the list. The first apps in the edition's order stay, whether they have been
  // tapped or not.
  apps.resize(std::min(apps.size(), MaxMultipleAppsShown));
  for (const Edition::OtherApp& app : apps) {
    SceneObject& icon = Instantiate(AppPromotionTemplate, PromotionPanelMultipleAppsRoot.Get());
    icon.SetName(app.packageName);
    icon.GetInChildren<Image>()->SetSprite(GetIconOfPackageName(app.packageName));
    icon.GetInChildren<Label>()->SetText(app.name);
    // The id is captured as a copy because `apps` no longer exists when the button is tapped.
    icon.Get<Button>()->OnClick.Add(this, [this, id = app.packageName] { OpenGooglePlayStoreUrl(id); });
  }
}

void PopupOurAppsCrossPromotion::SetActivePanel(bool singleApp) {
  PanelSingleAppPromotion->SetActive(singleApp);
  PanelMultipleAppsPromotion->SetActive(!singleApp);
}

void PopupOurAppsCrossPromotion::OpenGooglePlayStoreUrl(const std::string& id) {
  Log::Info("PROMOPOPUP show google play store....");
  Service<System>::Get().OpenUrl(StoreLink(id, "CrossPromo"));
  // Adds an id only once, so repeated taps do not lengthen the stored text.
  if (!WasTapped(id)) Preferences::SetChoice(kClickedKey, Preferences::GetString(kClickedKey) + "," + id);
  PopupManager::Instance()->SetPopupInstantClose(true);
  PopupManager::Instance()->CloseAllPopups();
  // Replaces the single app, now tapped, by the panel of several. The check keeps a panel that is
  // already filled from being filled again.
  if (PanelSingleAppPromotion->ActiveSelf()) SetupMultipleAppsPromotionPopup();
}

}  // namespace tinsel
