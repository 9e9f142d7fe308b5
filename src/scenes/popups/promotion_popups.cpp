/*
 * Builds the popups that ask for a rating, recommend apps, suggest sharing, announce an update or
 * explain zooming. Those made with `PromoPopup` may be chosen at a promotion moment, while those
 * made with `ManagedPopup` open only on request. Cards get their buttons after the heading, in the
 * order in which they are added. The review and app popups are also listed in
 * `scene.windows->storePopups`, so the window manager must exist before this runs.
 */
#include "engagement/popup_our_apps_cross_promotion.h"
#include "platform/ui/label.h"
#include "scenes/main_scene.h"
#include "scenes/popups/dialog.h"
#include "scenes/popups/popup_groups.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

constexpr float kAppIconSize = 150;

// The stars are plain glyphs without click handlers; the button below them leads to the store.
void Stars(Node card) {
  Node row = card.Child("Stars").Row();
  for (int i = 0; i < 5; ++i) IconGlyph(row.Child("Star").Size(56), Icon::Star, theme::kGold, 56);
}

// `type` must be that of the popup which holds `card`, since the button closes by type and not by
// the card it stands on.
Node Later(Node card, PopupType type) {
  return Closes(PillButton(card, "Later", Icon::None, "Button_later", theme::kQuiet), type);
}

void BuildReviewPopups(const MainScene& scene) {
  PopupManager& popups = *scene.popupManager;

  const PopupParts ask = PromoPopup(scene, PopupType::Review,
                                    {Icon::Heart, theme::kAccent, "Popup_title_review", "Popup_description_review"});
  // `popups` refers to the manager itself, not to a local variable, so the captured reference
  // stays valid after this function returns.
  PillButton(ask.card, "Rate", Icon::Star, "Button_rate", theme::kGo).OnClick(popups, [&popups] {
    popups.ShowReviewClean();
    // The rating sheet opens over the app, not in place of this popup.
    if (PopupScreen::CurrentlyOpenPopup() == PopupType::Review) popups.CloseAllPopups();
  });
  Later(ask.card, PopupType::Review);
  PillButton(ask.card, "Never", Icon::None, "Button_never", theme::kQuiet)
      .OnClick(popups, &PopupManager::DontAskReviewPopup);

  // The heading has no text term because `Dialog` would place the text above the stars; it is
  // added after them instead.
  const PopupParts rate = ManagedPopup(scene, PopupType::ReviewClean, {.titleTerm = "Popup_title_rate"});
  Stars(rate.card);
  Text(rate.card, "Text", "Popup_description_review", theme::kBodyText);
  PillButton(rate.card, "OpenStore", Icon::Store, "Button_store", theme::kGo)
      .OnClick(popups, &PopupManager::BtnRateApp);
  Later(rate.card, PopupType::ReviewClean);

  // Both review popups go on the list, including the one that is no promotion popup.
  for (const PopupParts& popup : {ask, rate}) scene.windows->storePopups.emplace_back(popup.root.Object());
}

void BuildOtherAppPopups(const MainScene& scene) {
  PopupManager& popups = *scene.popupManager;

  // With nothing to show, it is no candidate for a promotion moment.
  const auto build = PopupOurAppsCrossPromotion::AppsToPromote().empty() ? ManagedPopup : PromoPopup;
  const PopupParts several = build(scene, PopupType::OtherApps, {.titleTerm = "Popup_title_other_apps"});
  // Only the column is made here; its contents are added through `PopupContent`.
  ContentColumn(several.card);

  const PopupParts one = PromoPopup(scene, PopupType::SpecificApp, {.titleTerm = "Popup_title_other_apps"});
  // The manager keeps the icon and the text, so that one popup can serve for whichever app is
  // being promoted.
  popups.specificAppIcon = one.card.Child("AppIcon").Size(kAppIconSize).Paint(kWhite, theme::kRadius);
  popups.specificAppText = Text(one.card, "Text", "Popup_LovePaitingPromo", theme::kBodyText);
  PillButton(one.card, "OpenStore", Icon::Store, "Button_store", theme::kGo)
      .OnClick(popups, &PopupManager::OpenSpecificAppUrl);

  for (const PopupParts& popup : {several, one}) scene.windows->storePopups.emplace_back(popup.root.Object());
}

}  // namespace

void BuildPromotionPopups(const MainScene& scene) {
  BuildReviewPopups(scene);
  BuildOtherAppPopups(scene);

  // The heading only views its terms, which is fine for string literals; a temporary string would
  // be gone before use.
  const Heading friends{Icon::Gift, theme::kAccent, "Popup_title_share_app", "Popup_description_tell_friends"};
  Node card = PromoPopup(scene, PopupType::FacebookShareApp_Deprecated, friends).card;
  // Leads on to the direct popup for sharing, which has its own view and share button.
  PillButton(card, "TellFriends", Icon::Share, "Button_share", theme::kGo)
      .OnClick(*scene.popupManager, &PopupManager::OpenShareThisAppPopup);
  Later(card, PopupType::FacebookShareApp_Deprecated);

  const Heading update{Icon::Sparkles, theme::kPrize, "Popup_title_update", "Popup_description_update"};
  // `card` can be reused because the handlers attached so far hold a type or the manager, never
  // this variable.
  card = PromoPopup(scene, PopupType::UpdateNotification, update).card;
  PillButton(card, "OpenStore", Icon::Store, "Button_store", theme::kGo).OnClick([] {
    // The address is read at the tap, not while building, so `SettingsTheme` need not have it
    // ready any earlier.
    WindowManager::instance()->OpenUrl(SettingsTheme::AppMarketUrl());
  });
  Later(card, PopupType::UpdateNotification);

  const Heading zoom{Icon::ZoomIn, theme::kGo, "Popup_title_zoom", "Popup_description_zoom"};
  card = PromoPopup(scene, PopupType::ZoomExplain, zoom).card;
  Closes(PillButton(card, "Understood", Icon::Check, "Button_ok", theme::kGo), PopupType::ZoomExplain);
}

}  // namespace tinsel
