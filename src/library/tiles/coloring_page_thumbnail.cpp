/*
 * Runs a tile from the moment it takes a page until it lets go of it. `Initialize` listens to the
 * page, whose change events then update picture, badge and place, while `InitializeManual` does
 * not listen and keeps the picture it was given. Two flags hand work to `LateUpdate`:
 * `reloadThumb` asks for a picture once the tile is in view, and `userClickedAtThisColoringPage`
 * blocks further clicks while a page opens.
 */
#include "library/tiles/coloring_page_thumbnail.h"

#include <algorithm>

#include "canvas/coloring.h"
#include "engagement/analytics_handler.h"
#include "finishing/social_manager.h"
#include "library/category_model.h"
#include "library/init_coloringpage_index.h"
#include "library/saving/work_files.h"
#include "library/saving/work_names.h"
#include "library/thumbnails/work_repair.h"
#include "library/tiles/category_thumbnail.h"
#include "library/tiles/tile_window.h"
#include "platform/core/service.h"
#include "platform/services/system.h"
#include "platform/text/date_text.h"
#include "platform/text/localization.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "startup/app_settings.h"
#include "startup/remote_settings.h"

namespace tinsel {
namespace {

InitColoringpageIndex& Library() { return *InitColoringpageIndex::instance(); }

// The first rule that applies wins: a special icon shows its own title even in a beta, a beta
// shows the name or the release time, and otherwise only a daily page with a release time has a
// title.
std::string TitleOf(const ColoringPageModel& page) {
  const DateTime released = page.ReleaseTime();
  if (page.IsSpecialIcon) return page.SpecialIconTitle;
  if (AppSettings::IsRunningAsBeta()) {
    if (Library().BetaShowColoringNameAsTitle) return page.Name;
    return released == kMinDateTime ? "" : FormatDateTime(released, "MM/dd/yyyy HH:mm:ss");
  }
  if (page.Category->IndexCatType != ColoringPageCategoryType::Daily || released == kMinDateTime) return {};
  return DayMonthAndYear(released, Localization::CurrentLanguage().code);
}

/// The number of category tiles in front, or the last place when there are no others.
int GetSibblingFirstNoneCategoryOfPanel(const Transform& panel) {
  const auto isCategory = [](const Transform* tile) { return tile->Object().Get<CategoryThumbnail>(); };
  // With categories at 0 and 1 and pages from 2 on, the place is 2. With three categories and
  // nothing else the search ends at 3, which is capped to 2, the last valid index.
  const int place = std::ranges::find_if_not(panel.Children(), isCategory) - panel.Children().begin();
  return std::min(place, panel.ChildCount() - 1);
}

bool MayPickAPage() {
  const ScreenName screen = WindowManager::instance()->CurrentScreenName();
  return !Coloring::Instance()->BusyLoadingColoringPage() &&
         (screen == ScreenName::Index || screen == ScreenName::Gallery || screen == ScreenName::ColoringSelector);
}

// The picture that the repair returns is not used here. The call is made so that a composite that
// can be restored in full is stored before sharing starts.
void PickForSharing(const ColoringPagePtr& work) {
  ReadOrRepairComposite(*work);  // A good thumbnail can hide that it is damaged.
  Library().CurrentActiveThumbnail = work;
}

}  // namespace

void ColoringPageThumbnail::Initialize(ColoringPagePtr coloringPageData, bool immediateDownload) {
  TakePage(std::move(coloringPageData));
  forceOpenCreateNewColoringPage = false;
  page->OnColoringPageDataChanged.Add(this, &ColoringPageThumbnail::OnPageChanged);

  ShowPagePicture(immediateDownload ? page->Thumbnail() : page->GetThumbnailBatched());
  // Nothing is queued in this case, so a missing picture is left for `LateUpdate` to fetch when
  // the tile comes into view.
  reloadThumb = immediateDownload && !page->Thumbnail();
  if (page->IsSpecialIcon && page->YOffsetThumbail != 0) {
    Transform& frame = thumbnail->GetTransform();
    frame.SetOffsetMin({frame.OffsetMin().x, page->YOffsetThumbail});
  }
  ShowBadgeAndTitle();
  ShowButtons();
}

void ColoringPageThumbnail::InitializeManual(ColoringPagePtr coloringPageData, SpritePtr customThumbnail,
                                             bool forceCreateNewPage) {
  TakePage(std::move(coloringPageData));
  forceOpenCreateNewColoringPage = forceCreateNewPage;
  ShowPicture(std::move(customThumbnail));
  // The reference is dropped as well as the badge hidden, so that a later `Refresh` can't bring it
  // back.
  Show(std::exchange(newBadge, nullptr), false);
  Show(deleteButtonForCreatedMandala, false);
  Show(deleteShareButton, page->IsSavedDrawing());
}

void ColoringPageThumbnail::TakePage(ColoringPagePtr newPage) {
  // The old page may live on, and its events must no longer reach this tile.
  if (page) page->OnColoringPageDataChanged.RemoveAll(this);
  page = std::move(newPage);
  Object().SetName(page->Name);
  // `Initialize` sets the fit again in `ShowPagePicture`, while a tile from `InitializeManual`
  // stays with this one.
  ShowsWholePicture(false);
}

void ColoringPageThumbnail::ShowsWholePicture(bool isColoured) {
  // A saved picture is shown whole, its frame and all, whatever the shape of the canvas that it was made on. The lines
  // of a page fill the tile.
  thumbnail->SetFit(isColoured || page->IsClearColoringPage() ? ImageFit::Contain : ImageFit::Cover);
}

void ColoringPageThumbnail::OnDestroy() { LetGoOfPage(); }

void ColoringPageThumbnail::OnPageChanged(DataObjectChange dataObjectChange) {
  switch (dataObjectChange) {
    case DataObjectChange::UI:
      return ShowBadgeAndTitle();
    case DataObjectChange::Update:
      // The page has a current picture now, so a reload that was still due is dropped.
      reloadThumb = false;
      return ShowPagePicture(page->Thumbnail());
    case DataObjectChange::MoveToTopOfPage:
      return SetThumbnailToTopOfPage();
    case DataObjectChange::ReloadOnNextView:
      // The old picture goes at once, but the new one is only fetched when the tile is in view.
      reloadThumb = true;
      return ShowPagePicture(nullptr);
  }
  throw std::out_of_range("dataObjectChange");
}

void ColoringPageThumbnail::LateUpdate() {
  Tile::LateUpdate();
  // The view is tested first, so the flag is cleared only when the load really starts. Out of
  // view, the request stays.
  if (IsInView() && std::exchange(reloadThumb, false)) page->GetThumbnailImmediately(true);
  // By then the canvas covers the tile, or the page has failed to open.
  if (userClickedAtThisColoringPage && !Coloring::Instance()->BusyLoadingColoringPage()) {
    userClickedAtThisColoringPage = false;
    Show(waitImage, !Picture());
  }
}

void ColoringPageThumbnail::Refresh() {
  Show(newBadge, page->IsNew());
  // When a reload is due, `LateUpdate` fetches the picture, and queueing the page too would ask
  // for it twice.
  if (!Picture() && !reloadThumb) page->GetThumbnailBatched();
}

void ColoringPageThumbnail::ShowPagePicture(SpritePtr sprite) {
  const bool showsWork = page->SavedColoringPageThumbnail && RemoteSettings::Settings().showSavedThumbsInCategories;
  // A saved work counts as coloured in any case, a page with a saved version only if the settings
  // let categories show it.
  const bool isColoured = page->IsSavedDrawing() || showsWork;
  ShowsWholePicture(isColoured);
  ShowPicture(std::move(sprite), isColoured);
}

void ColoringPageThumbnail::ShowBadgeAndTitle() {
  Show(newBadge, page->IsNew());
  if (titleText) titleText->SetText(TitleOf(*page));
}

void ColoringPageThumbnail::ShowButtons() {
  const bool isWork = page->Category->EnableDeleteShareButton && page->IsSavedDrawing();
  Show(deleteShareButton, isWork);
  Show(deleteButtonForCreatedMandala, page->Category->EnableDeleteButton && page->IsCreatedMandala());
  const SocialManager& social = *SocialManager::Instance();
  Show(printButton, isWork && social.Rules().printsFromTiles &&
                        social.IsSharingMethodAvailable(SocialManager::SharingMethod::Print));
}

void ColoringPageThumbnail::SetThumbnailToTopOfPage() {
  // In a grid with a `TileWindow` the window moves the page. Elsewhere the tile itself changes its
  // place among its siblings.
  if (TileWindow* window = TileWindow::Of(GetTransform())) return window->MoveToTop(*page);
  GetTransform().SetSiblingIndex(GetSibblingFirstNoneCategoryOfPanel(*GetTransform().Parent()));
}

void ColoringPageThumbnail::Vacate() {
  LetGoOfPage();
  // The tile lives on without a page, and a reload left pending would have `LateUpdate` use the
  // null pointer.
  userClickedAtThisColoringPage = reloadThumb = false;
  ShowPicture(nullptr);
}

void ColoringPageThumbnail::LetGoOfPage() {
  // Makes a second call harmless, as when a vacated tile is destroyed.
  if (!page) return;
  page->OnColoringPageDataChanged.RemoveAll(this);
  // Also sweeps out references to tiles that no longer exist.
  std::erase_if(page->UIInstances, [this](const Ref<SceneObject>& tile) { return !tile || tile.Get() == &Object(); });
  page = nullptr;
}

void ColoringPageThumbnail::OnClick() {
  if (userClickedAtThisColoringPage || !MayPickAPage()) return;
  // The order of the cases matters. A special icon never opens a page, and a work without files is
  // dropped before anything tries to open it. Saved versions are offered next, unless the tile was
  // set up to start afresh, in which case the page opens directly.
  if (page->IsSpecialIcon) {
    if (page->OnClickActionSpecialIcon) page->OnClickActionSpecialIcon();
  } else if (page->IsSavedDrawing() && !WorkFiles::Exists(PathOf(*page))) {
    Library().RemoveSavedDrawingFromGallery(page);  // It was found beyond repair; there is nothing to open.
  } else if (page->SavedColoringPageThumbnail && !forceOpenCreateNewColoringPage) {
    Library().PopulateAndOpenPopupSavedOrNewColoringPagesSelection(page);
  } else {
    // `LateUpdate` clears this once the canvas is no longer busy, whether or not the page opened.
    userClickedAtThisColoringPage = true;
    Show(waitImage, true);
    Library().CurrentActiveThumbnail = page;
    Coloring::Instance()->StartNormalColoring(page, true, true);
  }
}

void ColoringPageThumbnail::BtnDeleteDrawing() {
  // The popup keeps its own pointer to the work, since this tile may have let go of the page, or
  // taken another, before the user answers.
  PopupManager::Instance()->OpenPopup(PopupType::DeleteDrawingFromGallery, {}, [work = page] {
    Library().DeleteSavedDrawingFromGallery(work, "the user deleted it");
  });
}

void ColoringPageThumbnail::BtnDeleteCreatedMandala() {
  PopupManager::Instance()->OpenPopup(PopupType::DeleteCreatedMandala, {},
                                      [mandala = page] { Library().RemoveCreatedMandalaFromGallery(mandala); });
}

void ColoringPageThumbnail::BtnShareDrawing() {
  const bool isCommon = RemoteSettings::Settings().enable_newgeneralshare;
  AnalyticsHandler::LogDefaultActivityEvent(AnalyticsHandler::LogType::Sharing, "ButtonClicks",
                                            isCommon ? "CatShareThumb_common" : "CatShareThumb_pelle");
  // Must come before the popup, which is not passed the page: the choice is left in
  // `CurrentActiveThumbnail`.
  PickForSharing(page);
  PopupManager::Instance()->OpenPopup(PopupType::ShareFromGallery);
}

void ColoringPageThumbnail::BtnPrintDrawing() {
  Log::Info("Share: print drawing");
  PickForSharing(page);
  SocialManager::Instance()->ShareColoringPage(SocialManager::SharingMethod::Print, page, "ThumbnailPrintButton");
}

void ColoringPageThumbnail::PutTextToClipboard(const Label& text) {
  Service<System>::Get().SetClipboardText(text.Text());
}

}  // namespace tinsel
