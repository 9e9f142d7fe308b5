/*
 * Opens and closes the app's popups, one at a time, and runs the actions that callers attach to
 * them. Registered `PopupScreen`s are looked up by type and go through `OpenPopup` and
 * `ClosePopup`; popups that are plain objects go through `ActivatePopup` and are closed by the
 * `OnCloseAllPopups` event. Both ways share the record of the open type in `PopupScreen`. The
 * manager also counts app starts and uses regained focus to show the privacy policy, finish an
 * exit or follow up on a tapped advert.
 */
#include "screens/popup_manager.h"

#include "creator/mandala_creator.h"
#include "engagement/advertising_manager.h"
#include "engagement/promo_popup_screen.h"
#include "overlays/stamp_manager.h"
#include "overlays/text_manager.h"
#include "platform/core/clock.h"
#include "platform/core/service.h"
#include "platform/scene/host_layer.h"
#include "platform/services/system.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "screens/notification_popup_view.h"
#include "screens/popup_controller.h"
#include "screens/popup_privacy_policy.h"
#include "screens/promo_rules.h"
#include "screens/window_manager.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

constexpr char kStartNumberKey[] = "startnumber";
constexpr char kFirstStartSecondKey[] = "firstStartSecond";
constexpr char kAdClickedKey[] = "AdClicked";
constexpr float kWaitPanelLingers = 0.3f;

PerRun<int> startNumber;
PerRun<int> firstStartSecond;

void CountStart() {
  startNumber = Preferences::GetInt(kStartNumberKey) + 1;
  Preferences::SetInt(kStartNumberKey, *startNumber);
  // The second of the first start is written once; later starts find a value above 0 and keep it.
  if (Preferences::GetInt(kFirstStartSecondKey) <= 0) Preferences::SetInt(kFirstStartSecondKey, SecondsClock());
  firstStartSecond = Preferences::GetInt(kFirstStartSecondKey);
}

/// The label of the mystery question is not to outlast it, unless a mystery page has taken it over.
void TakeBackMysteryLabel() {
  // The label is restored only while it still says Mystery and no canvas is active. On the canvas
  // it belongs to the page that was opened, and must stay.
  const auto windows = WindowManager::instance();
  if (windows->CurrentScreenName() == ScreenName::Mystery && windows->ActiveScreen() != ScreenType::canvas) {
    windows->SetCurrentScreenName(windows->LastScreenName());
  }
}

}  // namespace

int PopupManager::StartNumber() { return *startNumber; }

int PopupManager::FirstStartSecond() { return *firstStartSecond; }

// `Start` also calls `SetSpecificAppPopup`, so the popup is set up from the settings at hand and
// again whenever new ones arrive.
void PopupManager::Awake() { RemoteSettings::OnRemoteSettingsRetrieved.Add(this, &PopupManager::SetSpecificAppPopup); }

void PopupManager::Start() {
  CountStart();
  adClicked = Preferences::GetInt(kAdClickedKey) == 1;
  // Registration comes before the memory check, which takes the review popup out of the promotions
  // again on devices with too little memory.
  RegisterPopups();
  if (Service<System>::Get().MemoryMegabytes() < RemoteSettings::Settings().min_memory_for_review) {
    RemovePromoFromAvailableList(PopupType::Review, true);
  }
  SetSpecificAppPopup();
  // The flag must be set before the call below, which would otherwise skip the focus handling.
  // Focus changes before this point do no more than hide the wait panel.
  appStartHandled = true;
  OnApplicationFocus(true);
}

void PopupManager::RegisterPopups() {
  for (PopupScreen* popup : FindComponents<PopupScreen>()) {
    // `emplace` keeps the first popup of a type and ignores a later one. A promotion that is no
    // longer to ask is still registered here, but is left out of `allPromoScreens`.
    allPopupScreens.emplace(popup->Type, popup);
    auto* promo = dynamic_cast<PromoPopupScreen*>(popup);
    if (promo && !promo->DontAsk()) allPromoScreens.emplace(promo->Type, promo);
  }
}

void PopupManager::OnApplicationFocus(bool hasFocus) {
  if (appStartHandled) {
    ShowWait(false);
    if (hasFocus) HandleFocusGained();
  }
  if (hasFocus) waitPanel->SetActive(false);
}

bool PopupManager::IsAnythingInFront() {
  // `PopupScreen` does not know about everything that can cover the screen, so the host's layer,
  // the privacy policy and the panels of `PopupController` are asked separately.
  if (PopupScreen::IsAnyOpen() || HostLayer::IsUp()) return true;
  const Ref<PopupManager> manager = Existing();
  const Ref<PopupController> questions = PopupController::Existing();
  return (manager && manager->privacyPolicyPopup && manager->privacyPolicyPopup->ActiveSelf()) ||
         (questions && questions->PUView && questions->PUView->IsPopupStaying());
}

void PopupManager::HandleFocusGained() {
  // One case is handled per focus gain, and the policy goes first. A tapped advert stays recorded
  // meanwhile and gets its turn at a later focus gain.
  if (PopupPrivacyPolicy::NeedsAccepting()) {
    privacyPolicyPopup->SetActive(true);
  } else if (appExitByBackButtonTried) {
    WindowManager::instance()->QuitApplication();
  } else if (adClicked) {
    handlePromoPopupMoment(PromoMoment::BackFromOpenedAd);
    SetAdClicked(false);
  }
}

void PopupManager::SetAdClicked(bool clicked) {
  adClicked = clicked;
  // The flag is stored as well, so that `Start` can pick it up if the app was ended while the
  // advert was open.
  Preferences::SetInt(kAdClickedKey, clicked);
}

void PopupManager::DeleteAllPreferences() { Preferences::DeleteAll(); }

void PopupManager::OpenPopup(PopupType type, Action actionAfterPopupClosing, Action actionOnConfirm) {
  const auto registered = allPopupScreens.find(type);
  if (registered == allPopupScreens.end()) {
    Log::Warning("PopupManager: there is no popup of type {} ({})", static_cast<int>(type), NameOf(type));
    return;
  }

  OnBeforeOpenPopup(type);
  // Asking for the popup that is already open does not show it again; it just replaces its two
  // actions below.
  if (type != PopupScreen::CurrentlyOpenPopup()) {
    MakeWayForPopup();
    ShowWait(false);
    registered->second->Show();
    // A promotion that the user has declined for good stays away.
    if (!registered->second->Shown()) return;
    if (type == PopupType::OtherApps || type == PopupType::SpecificApp)
      AdvertisingManager::Instance()->ShowBanner(false);
  }
  // The actions are stored only now because `MakeWayForPopup` runs and clears the pending closing
  // action. Stored earlier, the new action would run before its own popup had appeared.
  onPopupClosed = std::move(actionAfterPopupClosing);
  onUserPressedConfirm = std::move(actionOnConfirm);
}

void PopupManager::MakeWayForPopup() {
  // Giving way to another popup is no answer to the exit popup.
  appExitByBackButtonTried = false;
  // The action of one popup may open the next.
  while (PopupScreen::IsAnyOpen()) {
    const PopupType open = PopupScreen::CurrentlyOpenPopup();
    // An unregistered type has no screen to hide here, so it is left to the close-all event.
    // Returning also keeps the loop from trying the same type again.
    if (!allPopupScreens.contains(open)) return CloseAllPopups();
    ClosePopup(open);
  }
}

void PopupManager::ClosePopup(PopupType type) {
  // Read first, since `HideOpenPopup` resets the flag. Quitting waits until the closing action has
  // run.
  const bool quits = appExitByBackButtonTried;
  if (type == PopupScreen::CurrentlyOpenPopup()) {
    if (!allPopupScreens.contains(type)) Log::Warning("Error closing popups: {} is not registered", NameOf(type));
    HideOpenPopup();
  }
  FinishClosing();
  if (quits) WindowManager::instance()->QuitApplication();
}

// Unlike `ClosePopup`, this does not quit when it closes the exit popup, because the flag is
// dropped unread.
void PopupManager::CloseAllPopups() {
  HideOpenPopup();
  OnCloseAllPopups();
  FinishClosing();
}

void PopupManager::HideOpenPopup() {
  appExitByBackButtonTried = false;
  const auto open = allPopupScreens.find(PopupScreen::CurrentlyOpenPopup());
  if (open == allPopupScreens.end()) return;
  open->second->Hide(instantClosePopup);
  // The type is taken from the entry found above, as `CurrentlyOpenPopup` may have changed once
  // the popup is hidden.
  RemovePromoFromAvailableList(open->first, false);
}

void PopupManager::FinishClosing() {
  // Cleared first, as the action may open another popup with settings of its own.
  instantClosePopup = false;
  // The member is emptied before the call. The action can then open a popup that stores a closing
  // action of its own, and that one is neither lost nor run too early.
  if (const Action action = std::exchange(onPopupClosed, nullptr)) action();
  afterClosePopup();
}

void PopupManager::BtnUserPressedConfirm() {
  // A copy is called because the action may open another popup, which assigns
  // `onUserPressedConfirm` while the old one is still running.
  if (const Action confirm = onUserPressedConfirm) confirm();
  CloseAllPopups();
}

void PopupManager::ShowWait(bool doOpen) {
  const float now = Time::RealtimeSinceStartup();
  if (doOpen) {
    popupOpenSince = now;
    waitPanel->SetActive(true);
  } else if (waitPanel->ActiveSelf()) {
    Invoke(now - popupOpenSince + kWaitPanelLingers, [this] { waitPanel->SetActive(false); });
  }
}

void PopupManager::SetOpen(PopupType type, bool open) { open ? OpenPopup(type) : ClosePopup(type); }

void PopupManager::ShowSaveSharePopup(bool Status) {
  // Stamp and text editing are ended whether the popup is about to open or to close.
  StampManager::Instance()->DeactivateStampEditMode(false, true);
  TextManager::Instance()->DeactivateTextEditMode(false, true);
  SetOpen(PopupType::ShareDrawing, Status);
}

void PopupManager::ShowSpecificAppPopup(bool Status) {
  SetOpen(SettingsTheme::IsSimpleTheme ? PopupType::OtherApps : PopupType::SpecificApp, Status);
}

void PopupManager::ShowMysteryPopup(bool Status) {
  if (Status) {
    WindowManager::instance()->SetCurrentScreenName(ScreenName::Mystery);
    // The label goes back as the closing action, so it is restored however the question is closed.
    // When it is closed through the branch below, the action runs a second time and normally finds
    // the label already changed.
    OpenPopup(PopupType::MysteryQuestion, TakeBackMysteryLabel);
  } else {
    TakeBackMysteryLabel();
    ClosePopup(PopupType::MysteryQuestion);
  }
}

void PopupManager::ShowMakeColoringPageFromMandala(bool Status) {
  if (MandalaCreator::Instance()->IsMandalaAvailableForColoring())
    SetOpen(PopupType::MakeColoringpageOfMandala, Status);
}

void PopupManager::ShowNotification(std::string_view NotificationString) {
  // Closing first matters when a notification is already open: `OpenPopup` would not show the same
  // type again, and the new text would appear in the old popup.
  CloseAllPopups();
  notificationText->SetText(NotificationString);
  OpenPopup(PopupType::Notification);
}

void PopupManager::ShowNotificationBasedOnTerm(std::string_view currentTerm) {
  CloseAllPopups();
  notificationText->SetTerm(currentTerm);
  OpenPopup(PopupType::Notification);
}

void PopupManager::OpenNotificationReceivedPopup(std::shared_ptr<ColoringPageModel> coloring,
                                                 const NotificationItem& notificationItem) {
  ActivatePopup(PopupType::LocalNotification, *localNotificationPopup);
  localNotificationPopup->Get<NotificationPopupView>()->SetupNotificationPopup(std::move(coloring), notificationItem);
}

void PopupManager::OpenShareThisAppPopup() { ActivatePopup(PopupType::ShareThisApp, *shareThisAppPopup); }

void PopupManager::OpenIosInfoPopup() { ActivatePopup(PopupType::IosInfoPopup, *iosInfoPopup); }

void PopupManager::ActivatePopup(PopupType type, SceneObject& popup) {
  // This must come first. The close-all event makes the direct popups deactivate themselves and
  // clear their record, which would undo the two lines below.
  CloseAllPopups();
  PopupScreen::SetCurrentlyOpenPopup(type);
  popup.SetActive(true);
}

}  // namespace tinsel
