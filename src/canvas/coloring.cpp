/*
 * Takes a request for a drawing to an open canvas. The public calls can refuse while another
 * drawing is busy or open; otherwise they block input and, after an interstitial where one is
 * wanted, run an opener. Each opener calls PrepareNewDrawing, which replaces the shared current
 * drawing and empties the canvas, and goes on to give the new drawing its page, size and tools.
 * Pages with line art are finished later by the page loader, which lifts the input block; blank
 * sheets and the creator are finished here with SetStarting(false).
 */
#include "canvas/coloring.h"

#include "canvas/canvas_background.h"
#include "canvas/composite_recovery.h"
#include "canvas/current_drawing_model.h"
#include "canvas/drawer_main.h"
#include "canvas/eye_dropper.h"
#include "creator/mandala_creator.h"
#include "engagement/advertising_manager.h"
#include "engagement/analytics_handler.h"
#include "engagement/review_rate_manager.h"
#include "finishing/picture_frame_view.h"
#include "library/category_model.h"
#include "library/coloring_page_model.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "library/saving/work_files.h"
#include "library/saving/work_names.h"
#include "overlays/stamp_manager.h"
#include "overlays/text_manager.h"
#include "platform/core/clock.h"
#include "platform/gfx/texture.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "screens/zoom_controller.h"
#include "startup/app_settings.h"

namespace tinsel {
namespace {

constexpr float kSecondsBeforeReview = 120;
constexpr float kSecondsBeforeReviewInBeta = 12;
constexpr char kDamagedWorkTerm[] = "Notification_WorkDamaged";
constexpr char kWorkOutOfReachTerm[] = "Notification_WorkNotReadNow";

PerRun<std::shared_ptr<CurrentDrawingModel>> currentDrawing;

WindowManager& Windows() { return *WindowManager::instance(); }

void SwitchToCanvas(ScreenName name) {
  Windows().SwitchToPage(ScreenType::canvas);
  Windows().SetCurrentScreenName(name);
}

void AfterInterstitial(AdvertisingManager::Action action) {
  AdvertisingManager::Instance()->ShowInterstitial(InterstitialMoments::BeforeStartingColoring, std::move(action));
}

void ReportStart(const ColoringPageModel& page) {
  const std::string_view type = NameOf(page.ColoringPageType);
  AnalyticsHandler::ResetUserColoringActions(page.Name, type, Time::RealtimeSinceStartup());
  AnalyticsHandler::CurrentUserColoringInformation().NewPainting = !page.IsSavedDrawing();
  AnalyticsHandler::StartedPaintingNewColoringPage(type, page.Name, page.Category ? page.Category->Name : "");
}

/// Readies a canvas that has no page, and whose size has been set, for drawing lines.
void ReadyBlankSheet(CurrentDrawingModel& drawing) {
  drawing.SaveDrawingCorners(*CanvasBackground::Instance()->cleanColoringPage);
  // This switches the dropper off, which would otherwise go on with the last page's colours.
  EyeDropper::Instance()->InitialiseEyeDropper(drawing.DrawingSizeInt().x, drawing.DrawingSizeInt().y);
  Windows().ActivateDrawingToolButton("Line", false);
  DrawerMain::Instance()->SetDrawingEnabled(true);
}

}  // namespace

const std::shared_ptr<CurrentDrawingModel>& Coloring::CurrentDrawing() { return *currentDrawing; }

ColoringPagePtr Coloring::CurrentPage() { return CurrentDrawing() ? CurrentDrawing()->ColoringPage : nullptr; }

Vec2i Coloring::getPositionOnCanvasFromScreenPosition(Vec2 screenPosition) {
  if (!CurrentDrawing()) return {0, 0};
  const Rect canvas = ZoomController::Instance()->GetTransform().WorldRect();
  // The point's share of the canvas's world rectangle becomes pixels: 50 units into a canvas 200
  // wide is a quarter, so column 250 of a drawing 1000 pixels wide. Nothing is clamped, so callers
  // must check the range before they index with the result.
  const Vec2 pixel = (screenPosition - canvas.Min()) / canvas.Size() * Vec2(CurrentDrawing()->DrawingSizeInt());
  return {RoundToInt(pixel.x), RoundToInt(pixel.y)};
}

void Coloring::Start() {
  // Leaving before the opening animation has ended must not keep the busy flag set, or the next
  // request would be refused.
  WindowManager::OnBeforeScreenChange.Add(this, [this](ScreenType, ScreenType to) {
    if (to != ScreenType::canvas) busyLoadingCanvasScreen = false;
  });
}

bool Coloring::stillBusyWithOtherDrawing() {
  // The frame is noted first, on each call, even one that is refused for another reason. A second
  // request in the same frame, such as from two touches at once, finds the current number there
  // and is refused.
  const bool askedInThisFrame = std::exchange(frameForLastAction, Time::FrameCount()) == Time::FrameCount();
  const ScreenType screen = Windows().ActiveScreen();
  return BusyLoadingColoringPage() || askedInThisFrame || screen == ScreenType::canvas ||
         screen == ScreenType::MandalCreator;
}

void Coloring::SetStarting(bool starting) {
  busyLoadingCanvasScreen = starting;
  Windows().BlockAllUserInput(starting);
}

CurrentDrawingModel& Coloring::PrepareNewDrawing(ColoringPagePtr page) {
  // Comes before the swap, while the current drawing and the canvas still belong to the previous
  // work.
  SaveLoad::Instance()->FinishWaitingSave();
  // A new object rather than a reset one: a routine that still holds the old pointer can tell by
  // comparison that its drawing is no longer the current one.
  currentDrawing = std::make_shared<CurrentDrawingModel>();
  CurrentDrawing()->ColoringPage = std::move(page);
  // Without a page picture ScanForFloodfill does nothing, and an empty mask stands for a page
  // without lines, so neither may survive from the last page.
  tempCleanColoringPage = nullptr;
  boolReadingColor.clear();

  CanvasBackground& background = *CanvasBackground::Instance();
  background.SetVisibilityLoadedColoringPage(false, true);
  background.SetVisibilityCleanColoringPage(false);
  background.SetCleanColoringPageSprite(nullptr);
  background.SetVisibilityStampTextContainer(true);
  PictureFrameView::SetVisibility(false);
  background.SetupDefaultCanvas();
  ZoomController::Instance()->ResetPush();
  ZoomController::Instance()->SetDefaultMinZoomScale();
  DrawerMain::Instance()->ClearCanvas();
  return *CurrentDrawing();
}

void Coloring::StartNormalColoring(ColoringPagePtr coloringPage, bool tryShowInterstitial,
                                   bool shouldCheckAlreadyBusy) {
  Log::Info("Start coloring");
  // A null page is dropped before the check, which would otherwise note this frame and refuse a
  // proper request made in it.
  if (!coloringPage || (shouldCheckAlreadyBusy && stillBusyWithOtherDrawing())) return;
  SetStarting(true);
  const auto open = [this, coloringPage] { StartRoutine(OpenPage(coloringPage)); };
  tryShowInterstitial ? AfterInterstitial(open) : open();
}

Routine Coloring::OpenPage(ColoringPagePtr page) {
  co_await Frames{1};
  Windows().SetCurrentScreenName(ScreenName::NormalColoring);
  ReviewRateManager::Instance()->TryInAppReview(
      ReviewRateManager::InAppReviewMoment::WhileDrawing,
      AppSettings::IsRunningAsBeta() ? kSecondsBeforeReviewInBeta : kSecondsBeforeReview, ScreenName::NormalColoring);

  if (page->ColoringPageType != ColoringPageTypes::LoadedClearPage) {
    OpenPageWithLineArt(page);
  } else if (!OpenSavedBlankSheet(page)) {
    // The replacement sheet stands on its own: no start is announced or reported for the work that
    // failed.
    co_return;
  }
  StampManager::Instance()->stampContainerParent->Object().SetActive(true);
  TextManager::Instance()->textContainerParent->Object().SetActive(true);
  OnStartNewDrawing(page);
  // Reports the drawing's own page, which may be a copy of the requested one or a new page beside
  // it, while the event above carries the request.
  ReportStart(*CurrentPage());
}

void Coloring::OpenPageWithLineArt(ColoringPagePtr page) {
  if (!page->IsSavedDrawing()) {
    // Saving renames the drawing's page, which must not touch the library's.
    page = InitColoringpageIndex::instance()->CopyCleanColoringPageForSaving(*page);
    page->ColoringPageType =
        page->IsCreatedMandala() ? ColoringPageTypes::CleanLoadedMandala : ColoringPageTypes::CleanColoringPage;
  }
  PrepareNewDrawing(page);
  SwitchToCanvas(ScreenName::NormalColoring);
  loadKleurplaat(page);
  DrawerMain::Instance()->SetBoolCanvasClear(!page->IsSavedDrawing());
}

// Works with what can be read. With fill layer and record both there, the composite isn't opened
// here. Without the fill layer, the composite takes its place. Without the record, what the
// composite shows beyond the fill layer is laid over it. With neither picture, a new sheet opens
// and the result is false, which also ends OpenPage.
bool Coloring::OpenSavedBlankSheet(const ColoringPagePtr& page) {
  CurrentDrawingModel& drawing = PrepareNewDrawing(page);
  SwitchToCanvas(ScreenName::EmptyColoringPage);
  const bool hasRecord = SaveLoad::LoadDrawingData(drawing);
  TexturePtr layer = SaveLoad::Instance()->LoadSavedColoringPage(drawing);
  const bool hasFillLayer = layer != nullptr;
  // A sheet has no line art, so its composite differs from its fill layer in the stamps and texts alone.
  const std::optional<Bitmap> composite = layer && hasRecord ? std::nullopt : SaveLoad::LoadSavedComposite(drawing);
  bool isOfComposite = false, savesBeside = false;
  if (composite && !layer) {
    layer = Texture::Create(*composite);
    // This picture already contains the stamps and texts. With a record they are made again as
    // objects and cleared from the picture below; without one they can only stay in the colours,
    // so new drawing is saved beside the work.
    isOfComposite = true;
    savesBeside = !hasRecord;
  } else if (composite && !hasRecord && layer->Size() == Vec2i(composite->width, composite->height)) {
    const Bitmap fillLayer = layer->ReadPixels(TextureFormat::RGB24);
    const CoverMask cover = CoverOfOverlays(*composite, fillLayer, nullptr);
    savesBeside = CoversAny(cover);
    if (savesBeside) layer = Texture::Create(Overlaid(fillLayer, *composite, cover));
  }
  SetStarting(false);
  if (!layer) {
    StartBlankSheetInstead();
    TellOfDamage(page, true);
    return false;
  }

  CanvasBackground& background = *CanvasBackground::Instance();
  drawing.SetCurrentDrawingSize(layer->Size());
  background.SetupCanvasSizesCurrentColoringPage(drawing.DrawingSize());
  background.SetBackgroundColoringPage(layer, {0, 0}, true);
  RestoreSavedStampsAndTexts();
  // Must follow the restoring, since it captures the restored stamps and texts to find what to
  // paint over. The zeroed mask says that a sheet has no lines.
  if (isOfComposite) ClearUnderStampsAndTexts(layer, LineMask(std::size_t(layer->Width()) * layer->Height()), false);
  if (isOfComposite) background.SetBackgroundColoringPage(layer, {0, 0}, true);
  ZoomController::Instance()->SetMinZoomFactor(background.BackgroundImage());
  ReadyBlankSheet(drawing);

  DrawerMain::Instance()->SetBoolCanvasClear(false);
  OnNewColoringPageFullyLoaded(page);
  const bool isOutOfReach = WorkFiles::MustSaveBeside(PathOf(*page));
  if (!hasFillLayer || !hasRecord || isOutOfReach) TellOfDamage(page, false);
  // Changed only after the event and the message, which concern the saved work. From here the
  // drawing has an unsaved page, so that a save makes a new work.
  if (savesBeside || isOutOfReach) drawing.ColoringPage = PageBeside(*page);
  // Fill layer and record were both read, so the composite hasn't been looked at yet; the routine
  // does that once the canvas is at rest.
  if (hasFillLayer && hasRecord && !isOutOfReach) StartRoutine(MendCompositeAtRest(CurrentDrawing(), false));
  return true;
}

// Also the way out when the loader fails halfway, so it works on the current drawing as it stands:
// the record of the failed work is emptied, and the incomplete mark that LoadPage set is taken
// off.
void Coloring::StartBlankSheetInstead() {
  CurrentDrawingModel& drawing = *CurrentDrawing();
  drawing.ColoringPage = InitColoringpageIndex::instance()->CreateNewClearEmptyColoringSheet();
  drawing.CurrentDrawinSaveData = {};
  drawing.IsIncomplete = false;

  CanvasBackground& background = *CanvasBackground::Instance();
  background.SetVisibilityLoadedColoringPage(false, true);
  background.SetVisibilityCleanColoringPage(false);
  background.SetVisibilityStampTextContainer(true);
  drawing.SetCurrentDrawingSize(background.DeviceMaxDrawingViewPortSize());
  background.SetupCanvasSizesCurrentColoringPage(drawing.DrawingSize());
  Windows().SetCurrentScreenName(ScreenName::EmptyColoringPage);
  ReadyBlankSheet(drawing);
  DrawerMain::Instance()->SetBoolCanvasClear(true);
  SetStarting(false);
}

void Coloring::TellOfDamage(const ColoringPagePtr& work, bool hasLostItsPicture) {
  if (hasLostItsPicture && work->IsSavedDrawing()) SaveLoad::ForgetSavedThumbnail(work);
  // Not damage: the disk failed, and the work is left as it is.
  const bool isOutOfReach = work->IsSavedDrawing() && WorkFiles::MustSaveBeside(PathOf(*work));
  SaveLoad::TellOfSetAsidePictures(isOutOfReach ? kWorkOutOfReachTerm : kDamagedWorkTerm);
}

void Coloring::ShowClearCanvas() {
  Log::Info("Test1: Show Clear Canvas");
  if (stillBusyWithOtherDrawing()) return;
  SetStarting(true);
  Windows().SetCurrentScreenName(ScreenName::EmptyColoringPage);
  AfterInterstitial([this] { OpenBlankSheet(); });
}

void Coloring::OpenBlankSheet() {
  AnalyticsHandler::LogIndexButton("BlankColoring");
  const ColoringPagePtr sheet = InitColoringpageIndex::instance()->CreateNewClearEmptyColoringSheet();
  CurrentDrawingModel& drawing = PrepareNewDrawing(sheet);
  CanvasBackground& background = *CanvasBackground::Instance();
  drawing.SetCurrentDrawingSize(background.DeviceMaxDrawingViewPortSize());

  SwitchToCanvas(ScreenName::EmptyColoringPage);
  background.SetupCanvasSizesCurrentColoringPage(drawing.DrawingSize());
  ReadyBlankSheet(drawing);
  SetStarting(false);

  OnStartNewDrawing(sheet);
  ReportStart(*sheet);
  AnalyticsHandler::IncreaseBlankPagesUsed();
}

void Coloring::ShowMysteryCanvas() {
  if (stillBusyWithOtherDrawing()) return;
  SetStarting(true);
  AfterInterstitial([this] { OpenMysteryPage(); });
}

void Coloring::OpenMysteryPage() {
  AnalyticsHandler::LogIndexButton("MysteryColoring");
  InitColoringpageIndex& library = *InitColoringpageIndex::instance();
  const ColoringPagePtr chosen = library.GetRandomCleanColoringPage(ColoringPageCategoryType::NormalContent);
  // With no page to choose, the block on input must go, or the user would be stuck.
  if (!chosen) return SetStarting(false);
  const ColoringPagePtr page = library.CopyCleanColoringPageForSaving(*chosen);
  page->ColoringPageType = ColoringPageTypes::CleanMysteryPage;

  PrepareNewDrawing(page);
  SwitchToCanvas(ScreenName::Mystery);
  // Drawing stays off until the loader has built the line mask; ScanForFloodfill turns it on
  // again.
  DrawerMain::Instance()->SetDrawingEnabled(false);
  loadKleurplaat(page);
  Windows().ActivateDrawingToolButton("Fill", false);

  OnStartNewDrawing(page);
  ReportStart(*page);
  AnalyticsHandler::IncreaseMysteryPagesUsed();
}

void Coloring::ShowCreatorCanvas() {
  if (stillBusyWithOtherDrawing()) return;
  SetStarting(true);
  AnalyticsHandler::LogIndexButton("MandalaCreator");
  // The creator's drawing starts without a page, so CurrentPage returns null and code that needs a
  // page must test for it.
  CurrentDrawingModel& drawing = PrepareNewDrawing(nullptr);
  const CanvasBackground& background = *CanvasBackground::Instance();
  drawing.SetCurrentDrawingSize(background.DeviceMaxDrawingViewPortSize());
  SaveLoad::Instance()->SetSavingTexturesAndRectangles();
  MandalaCreator::Instance()->CreateAllPointsInLines();

  Windows().SwitchToPage(ScreenType::MandalCreator);
  drawing.SaveDrawingCorners(*background.cleanColoringPage);
  DrawerMain::Instance()->SetDrawingEnabled(true);
  SetStarting(false);
}

}  // namespace tinsel
