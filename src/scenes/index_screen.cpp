#include "scenes/index_screen.h"

#include "canvas/coloring.h"
#include "engagement/popup_our_apps_cross_promotion.h"
#include "library/tiles/index_parts.h"
#include "scenes/main_scene.h"
#include "scenes/widgets.h"
#include "screens/disable_scene_object_when.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"

namespace tinsel {
namespace {

constexpr float kMenuWidth = 490;
constexpr float kMenuMargin = 28;
constexpr Vec2 kFanSize{520, 270};
constexpr float kNameSize = 96;
/// The name at its full size.
constexpr float kNameHeight = 130;
/// The bottom of the corner buttons.
constexpr float kCornerBar = theme::kMargin + theme::kTouch;
/// Where an advert leaves too little room, the pages and the name give way down to these parts of their height, and
/// the menu keeps all of its own.
constexpr float kLeastOfFan = 0.5f;
constexpr float kLeastOfName = 0.6f;

struct FanPicture {
  const char* name;
  float side;
  Vec2 place;
  float tilt;
};

/// From the back to the front.
constexpr FanPicture kFan[] = {
    {"snowman", 204, {-140, -14}, 9},
    {"baubles", 204, {140, -14}, -9},
    {"santa", 240, {0, 8}, 0},
};

void BuildFan(Node column) {
  const float scale = std::min(1.f, (theme::ScreenWidth() - theme::kGap) / kFanSize.x);
  Node fan = column.Child("Fan").Size(kFanSize.x * scale, kFanSize.y * scale).Least(kLeastOfFan);
  fan.Add<ScalesToFit>().designSize = kFanSize;
  for (const FanPicture& picture : kFan) {
    Node card = fan.Child(picture.name).Size(picture.side).Pin(at::kCenter, picture.place).Rotate(picture.tilt);
    card.Paint(kWhite, 22).Shadow(theme::kDeepShadow);
    card.Child("Picture").Fill(9).Picture(fmt::format("Images/Index/{}", picture.name)).Rounded(12);
  }
}

void BuildMenu(Node column, WindowManager& windows, PopupManager& popups) {
  Node menu = column.Child("Menu").Width(std::min(kMenuWidth, theme::ScreenWidth() - 2 * kMenuMargin)).Least(1);
  menu.Column(theme::kMargin);
  BigPillButton(menu, "NewColoring", Icon::Palette, "Index_start_coloring")
      .OnClick(windows, &WindowManager::BtnColoringPagesOverview);

  // A card whose neighbour is switched off takes the whole row.
  Node upper = menu.Child("UpperCards").Row(theme::kMargin);
  windows.designButton = CardButton(upper, "Design", Icon::Flower, "Index_design", theme::kBerry).Flex().OnClick([] {
    Coloring::Instance()->ShowCreatorCanvas();
  });
  windows.blankButton = CardButton(upper, "Blank", Icon::Brush, "Index_blank", theme::kPineLight).Flex().OnClick([] {
    Coloring::Instance()->ShowClearCanvas();
  });

  Node lower = menu.Child("LowerCards").Row(theme::kMargin);
  windows.mysteryButton =
      CardButton(lower, "Mystery", Icon::Help, "Index_mystery", theme::kAmber).Flex().OnClick(popups, [&popups] {
        popups.ShowMysteryPopup(true);
      });
  CardButton(lower, "Gallery", Icon::Gallery, "Index_gallery", theme::kSky)
      .Flex()
      .OnClick(windows, &WindowManager::BtnSavedColoringPages);
}

void BuildCornerButtons(Node index, WindowManager& windows, PopupManager& popups) {
  Node bar = index.Child("CornerButtons").DockTop(kCornerBar - theme::kMargin, theme::kMargin).Row(theme::kSmallGap);
  bar.Pad({theme::kMargin, 0});
  windows.reviewButton =
      RoundButton(bar, "Review", Icon::Star, theme::kDark).OnClick(popups, &PopupManager::ShowReviewClean);
  if (!PopupOurAppsCrossPromotion::AppsToPromote().empty()) {
    Node more = RoundButton(bar, "MoreApps", Icon::Apps, theme::kDark);
    more.OnClick(popups, [&popups] { popups.ShowMorePopup(true); });
    more.Add<DisableSceneObjectWhen>().disableWhenDateBeforeNoAdsShownToNewUsers = true;
  }
  RoundButton(bar, "About", Icon::Info, theme::kDark).OnClick(popups, &PopupManager::OpenIosInfoPopup);
  Spacer(bar);
  Node share = bar.Child("ShareWhenOnline").Row();
  windows.shareButton = share;
  windows.shareThisAppButton =
      RoundButton(share, "ShareApp", Icon::Share, theme::kDark).OnClick(popups, &PopupManager::OpenShareThisAppPopup);
}

}  // namespace

void BuildIndexScreen(const MainScene& scene) {
  scene.index.Add<IndexLayout>().imgBackground =
      scene.index.Child("Background").Picture(SpritePtr{}, ImageFit::Cover).Touchable();

  // Below the corner buttons, so that none of them covers the name however little room an advert leaves.
  Node column = scene.index.Child("Column").Column().Pad({0, kCornerBar + theme::kSmallGap, 0, 30});
  Spacer(column);
  PlainText(column, "Name", "Tinsel", theme::kLogoText.Sized(kNameSize)).Height(kNameHeight).Least(kLeastOfName);
  Spacer(column, 0.6f);
  BuildFan(column);
  Spacer(column);
  // The shadows of the pages want room however little is left.
  Gap(column, theme::kGap).Least(1);
  BuildMenu(column, *scene.windows, *scene.popupManager);
  Spacer(column, 0.4f);

  BuildCornerButtons(scene.index, *scene.windows, *scene.popupManager);
}

}  // namespace tinsel
