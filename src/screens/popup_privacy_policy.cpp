/*
 * Keeps the user's acceptance as a preference and holds the banner back until it is given:
 * enabling the object hides the banner, and accepting shows it again and initializes advertising.
 */
#include "screens/popup_privacy_policy.h"

#include "engagement/advertising_manager.h"
#include "platform/core/service.h"
#include "platform/services/system.h"
#include "platform/storage/preferences.h"
#include "startup/app_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

constexpr char kAcceptedKey[] = "PrivacyPolicyAccepted";
constexpr int kLastBuildWithoutPolicy = 11;

}  // namespace

bool PopupPrivacyPolicy::IsAccepted() { return Preferences::GetInt(kAcceptedKey) != 0; }

bool PopupPrivacyPolicy::NeedsAccepting() {
  // An install that began with build 11 is not asked; one that began with build 12 is, until it
  // accepts.
  return !IsAccepted() && AppSettings::BuildVersionFirstInstall() > kLastBuildWithoutPolicy;
}

void PopupPrivacyPolicy::OnEnable() { AdvertisingManager::Instance()->ShowBanner(false); }

void PopupPrivacyPolicy::Btn_Accept() {
  Preferences::SetChoice(kAcceptedKey, 1);
  AdvertisingManager::Instance()->ShowBanner(true);
  Object().SetActive(false);
  AdvertisingManager::Instance()->InitializeAdvertising();
  // Listeners are told last, when the choice is set and the object inactive.
  OnPrivacyPolicyAccepted();
}

void PopupPrivacyPolicy::Btn_PrivacyPolicy() { Service<System>::Get().OpenUrl(SettingsTheme::PrivacyPolicyLink()); }

void PopupPrivacyPolicy::Btn_TermsOfService() {
  Service<System>::Get().OpenUrl(SettingsTheme::TermsAndConditionsLink());
}

}  // namespace tinsel
