#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/singleton.h"
#include "platform/core/event.h"
#include "screens/popup_screen.h"

namespace tinsel {

class ColoringPageModel;
class Image;
class Label;
class PromoPopupScreen;
struct NotificationItem;

/// Opens and closes the app's popups, one at a time, picks promotions at their moments, and shows the wait panel.
class PopupManager : public Singleton<PopupManager> {
 public:
  using Action = std::function<void()>;

  static inline StaticEvent<PopupType> OnBeforeOpenPopup;
  static inline StaticEvent<> OnCloseAllPopups;
  /// After every close of one or of all popups.
  Event<> afterClosePopup;

  Ref<SceneObject> waitPanel;
  Ref<SceneObject> privacyPolicyPopup, localNotificationPopup, shareThisAppPopup, iosInfoPopup;
  Ref<Image> specificAppIcon;
  Ref<Label> specificAppText;
  Ref<Label> notificationText;

  /// Whether a popup, a question of the colouring screens, the privacy policy or a sheet of the host is open: then
  /// nothing else may come up in front, since it would take a tap meant for what is open.
  static bool IsAnythingInFront();

  /// How often the app has been started, this run included.
  static int StartNumber();
  /// The `SecondsClock` of the first start.
  static int FirstStartSecond();

  /// Closes the open popup first. A type that has no `PopupScreen` is refused.
  void OpenPopup(PopupType type, Action actionAfterPopupClosing = {}, Action actionOnConfirm = {});
  /// Runs the after-close action whether or not `type` was open, and quits when the popup stood before the exit.
  void ClosePopup(PopupType type);
  /// Also calls off an exit.
  void CloseAllPopups();
  void BtnUserPressedConfirm();
  /// The next close is not animated.
  void SetPopupInstantClose(bool instantClose) { instantClosePopup = instantClose; }

  /// When told to go, the panel stays as long again as it has been shown, and a moment more.
  void ShowWait(bool doOpen);

  void ShowSaveSharePopup(bool Status);
  void ShowClearPopup(bool Status) { SetOpen(PopupType::ClearDrawing, Status); }
  void ShowMorePopup(bool Status) { SetOpen(PopupType::OtherApps, Status); }
  void ShowSpecificAppPopup(bool Status);
  void ShowReviewPopup(bool Status) { SetOpen(PopupType::Review, Status); }
  void ShowMysteryPopup(bool Status);
  void ShowNotificationPopup(bool Status) { SetOpen(PopupType::Notification, Status); }
  void ShowExampleYoutubePopup(bool Status) { SetOpen(PopupType::ExampleYoutube, Status); }
  void ShowMakeColoringPageFromMandala(bool Status);
  void ShowColorPicker(bool Status) { SetOpen(PopupType::ColorPicker, Status); }
  void ShowNotification(std::string_view NotificationString);
  void ShowNotificationBasedOnTerm(std::string_view currentTerm);

  void OpenNotificationReceivedPopup(std::shared_ptr<ColoringPageModel> coloring,
                                     const NotificationItem& notificationItem);
  void OpenShareThisAppPopup();
  void OpenIosInfoPopup();

  /// Opens one of the promotions that are configured for the moment if it is time for one, and answers whether it did.
  bool handlePromoPopupMoment(PromoMoment moment, Action actionAfterPopupClosing = {});
  bool IsPromoAvailable(PopupType type) const;
  /// Without `force`, only if promotions are limited to once a run.
  void RemovePromoFromAvailableList(PopupType type, bool force);
  void SetDontAsk(PopupType type);
  void DontAskReviewPopup();
  /// Chooses the app that the popup `SpecificApp` offers.
  void SetSpecificAppPopup();
  void OpenSpecificAppUrl();
  void BtnRateApp();
  void ShowReviewClean();

  /// An advert was opened and the return from it is still to be greeted. Lasts across runs.
  bool AdClicked() const { return adClicked; }
  void SetAdClicked(bool clicked);
  void InterstitialOpened() { SetAdClicked(true); }
  void BannerOpened() { handlePromoPopupMoment(PromoMoment::BackFromOpenedAd); }

  void DeleteAllPreferences();

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  void SetOpen(PopupType type, bool open);
  void MakeWayForPopup();
  void HideOpenPopup();
  void FinishClosing();
  void ActivatePopup(PopupType type, SceneObject& popup);
  void RegisterPopups();
  void HandleFocusGained();
  std::string BeginMoment(PromoMoment moment);
  bool OpenPromo(PromoMoment moment, Action actionAfterPopupClosing);

  std::map<PopupType, Ref<PopupScreen>> allPopupScreens;
  std::map<PopupType, Ref<PromoPopupScreen>> allPromoScreens;
  Action onPopupClosed;
  Action onUserPressedConfirm;
  std::string specificAppPackageName;
  float popupOpenSince = 0;
  bool instantClosePopup = false;
  /// The open popup stands between the back key and the exit.
  bool appExitByBackButtonTried = false;
  bool adClicked = false;
  bool appStartHandled = false;
  bool handlePromoMomentRunning = false;
};

}  // namespace tinsel
