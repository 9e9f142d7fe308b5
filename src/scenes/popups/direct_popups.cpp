/*
 * Builds four popups straight from `Dialog`, without a `PopupScreen` or an Animator bool, so they
 * have no `PopupType` and `ClosePopup` is not how they close. Each builder returns the hidden
 * root, and `BuildDirectPopups` stores it in the `PopupManager`, which must exist by then, as must
 * `scene.windows`. Buttons call methods of a view component on the popup's own root.
 */
#include "screens/direct_popups.h"

#include "platform/scene/application.h"
#include "platform/ui/label.h"
#include "scenes/main_scene.h"
#include "scenes/popups/dialog.h"
#include "scenes/popups/popup_groups.h"
#include "screens/notification_popup_view.h"
#include "screens/popup_manager.h"
#include "screens/popup_privacy_policy.h"
#include "screens/window_manager.h"

namespace tinsel {
namespace {

constexpr float kPageSize = 300;

// `View` has to derive from `DirectPopup`, because the close button is bound to
// `DirectPopup::BtnClose` on it.
template <class View>
View& AddView(const PopupParts& popup) {
  auto& view = popup.root.Add<View>();
  CloseButton(popup.card).OnClick(view, &DirectPopup::BtnClose);
  return view;
}

Node BuildPrivacyPolicy(Node parent) {
  const PopupParts popup = Dialog(parent, "PrivacyPolicyPopup",
                                  {Icon::Privacy, theme::kGo, "Popup_title_privacy", "Popup_description_privacy"});
  // This popup does not go through `AddView` and gets no close button; its three buttons all
  // report to the policy component.
  auto& policy = popup.root.Add<PopupPrivacyPolicy>();
  PillButton(popup.card, "PrivacyPolicy", Icon::Link, "Button_privacy_policy", theme::kQuiet)
      .OnClick(policy, &PopupPrivacyPolicy::Btn_PrivacyPolicy);
  PillButton(popup.card, "TermsOfService", Icon::Link, "Button_terms", theme::kQuiet)
      .OnClick(policy, &PopupPrivacyPolicy::Btn_TermsOfService);
  PillButton(popup.card, "Accept", Icon::Check, "Button_accept", theme::kGo)
      .OnClick(policy, &PopupPrivacyPolicy::Btn_Accept);
  return popup.root;
}

Node BuildLocalNotification(Node parent) {
  // The empty heading makes `Dialog` leave out emblem, title and text, so the "Title" added below
  // is the only one.
  const PopupParts popup = Dialog(parent, "LocalNotificationPopup", {});
  auto& view = AddView<NotificationPopupView>(popup);
  // Header and picture start empty, and the view keeps hold of both so that they can be filled for
  // each notification.
  view.header = PlainText(popup.card, "Title", "", theme::kTitleText.Sized(27));
  Node sheet = Card(popup.card, "Sheet").Size(kPageSize);
  // The gap of 16 on each side leaves 300 - 2 * 16 = 268 units for the picture.
  view.picture = sheet.Child("Page").Fill(theme::kGap).Picture(SpritePtr{});
  PillButton(popup.card, "Play", Icon::Palette, "Index_start_coloring").OnClick(view, &NotificationPopupView::BtnPlay);
  return popup.root;
}

Node BuildShareThisApp(Node parent) {
  const PopupParts popup = Dialog(parent, "ShareThisAppPopup",
                                  {Icon::Gift, theme::kAccent, "Popup_title_share_app", "Popup_description_share_app"});
  auto& view = AddView<ShareAppPopupView>(popup);
  PillButton(popup.card, "ShareLink", Icon::Share, "Button_share", theme::kGo)
      .OnClick(view, &ShareAppPopupView::BtnShareApp);
  return popup.root;
}

Node BuildInformation(Node parent) {
  const PopupParts popup =
      Dialog(parent, "IosInfoPopup", {Icon::Tree, theme::kGo, "Popup_title_about", "Popup_description_about"});
  // The returned view is not needed: the close button is this popup's only control.
  AddView<IosInfoPopupView>(popup);
  // The version is literal text, not a term to look up, hence `PlainText`.
  PlainText(popup.card, "Version", Application::Version(), theme::kSmallText.In(theme::kFaintInk));
  return popup.root;
}

}  // namespace

void BuildDirectPopups(const MainScene& scene) {
  PopupManager& popups = *scene.popupManager;
  popups.localNotificationPopup = BuildLocalNotification(scene.popups);
  popups.shareThisAppPopup = BuildShareThisApp(scene.popups);
  popups.iosInfoPopup = BuildInformation(scene.popups);
  popups.privacyPolicyPopup = BuildPrivacyPolicy(scene.popups);
  // Both managers refer to the same policy popup; there is no second copy to keep in step.
  scene.windows->privacyPolicyPopup = popups.privacyPolicyPopup;
}

}  // namespace tinsel
