/*
 * Adds the advert, review and notification managers to the scene, and builds the banner's strip
 * and the contents of the other-apps popup. The advert manager is handed the interface, menu and
 * popup nodes along with the strip. The banner's height comes back through an event that resizes
 * the strip's ground.
 */
#include "scenes/engagement.h"

#include "engagement/admob_manager.h"
#include "engagement/advertising_manager.h"
#include "engagement/local_notification_manager.h"
#include "engagement/popup_our_apps_cross_promotion.h"
#include "engagement/review_rate_manager.h"
#include "platform/scene/application.h"
#include "platform/ui/label.h"
#include "scenes/draw_order.h"
#include "scenes/main_scene.h"
#include "scenes/popups/popups.h"
#include "scenes/widgets.h"

namespace tinsel {
namespace {

constexpr float kSingleIconSize = 150;
constexpr float kSmallIconSize = 104;
constexpr float kNameHeight = 30;

void BuildAdverts(const MainScene& scene) {
  const Node strip = scene.screen.Child("BannerStrip").OwnCanvas(order::kBannerStrip);
  // The ground has no height until a banner height is reported.
  const Node ground = strip.Child("Ground").DockBottom(0).Paint(theme::kPine).Touchable();

  auto& adverts = scene.managers.Add<AdvertisingManager>();
  adverts.admobManager = scene.managers.Add<AdmobManager>();
  adverts.GUIContainer = scene.gui;
  adverts.indexScreen = scene.menus;
  adverts.popupContainer = scene.popups;
  adverts.backGround = strip;
  // Turns screen pixels into theme units: on a screen twice the theme's height, a banner of 150
  // pixels gives a ground of 75. The event outlives this function, so the lambda holds its own
  // copy of `ground`.
  AdmobManager::OnBannerHeightSet.Add(
      &adverts, [ground](int pixels) { ground.DockBottom(pixels * theme::kScreenHeight / Screen::Height()); });
}

// Builds one panel for a single app and one for several, and hands both to the promotion
// component. Neither is hidden here, so it falls to that component to show the right one.
void BuildCrossPromotion(Node content) {
  auto& promotion = content.Add<PopupOurAppsCrossPromotion>();

  const Node single = content.Child("SingleApp").Column(theme::kGap);
  promotion.PanelSingleAppPromotion = single;
  promotion.ActivePromotionAppIcon = single.Child("AppIcon").Height(kSingleIconSize).Picture(SpritePtr{});
  promotion.ActiveLocalizedAppPromotionText = Text(single, "Text", "CrossPromo.general", theme::kBodyText);
  PillButton(single, "OpenStore", Icon::Store, "Button_store", theme::kGo)
      .OnClick(promotion, &PopupOurAppsCrossPromotion::OpenActiveApp);

  const Node several = content.Child("SeveralApps").Column(theme::kGap);
  promotion.PanelMultipleAppsPromotion = several;
  Text(several, "Text", "CrossPromo.choose", theme::kBodyText);
  const Node apps = several.Child("Apps").GridOfCells({kSmallIconSize, kSmallIconSize + kNameHeight}, theme::kGap);
  apps.Get<GridLayout>().justifiesEachLine = true;
  promotion.PromotionPanelMultipleAppsRoot = apps;
  // Runs on an object made for an app and gives it an empty icon and name to be filled in later.
  // The icon's 104 and the name's 30 add up to the height of the grid's cell, so a change to one
  // must go through the constants.
  promotion.AppPromotionTemplate = [](SceneObject& app) {
    const Node cell = Node(app).Pressable();
    cell.Child("Icon").DockTop(kSmallIconSize).Picture(SpritePtr{});
    PlainText(cell, "Name", "", theme::kSmallText).DockBottom(kNameHeight);
  };
}

}  // namespace

void BuildEngagement(MainScene& scene) {
  BuildAdverts(scene);
  scene.managers.Add<ReviewRateManager>();
  scene.managers.Add<LocalNotificationManager>();
  scene.managers.Add<VantorsLocalNotifications>();
  BuildCrossPromotion(PopupContent(scene, PopupType::OtherApps));
}

}  // namespace tinsel
