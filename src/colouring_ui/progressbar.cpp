/*
 * Shows how much of a page is coloured. When a page has loaded, the controller takes the coloured
 * count from the drawing's saved data and the total from there or from a table of areas per page,
 * then switches the view on or off. After that each fill or erase changes the count by one, moves
 * the bar and writes the count back. A total of zero or less means no bar, no division by it and
 * no storing.
 */
#include "colouring_ui/progressbar.h"

#include "canvas/area_counter.h"
#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "canvas/fill_drawer.h"
#include "library/coloring_page_model.h"
#include "library/saving/work_names.h"
#include "platform/scene/tweens.h"
#include "platform/ui/image.h"

namespace tinsel {
namespace {

constexpr Color kFlashTint{0.9f, 0.9f, 0.9f, 1};
constexpr float kHalfFlashSeconds = 0.1f;
/// Far more than any page has; it keeps the count of a damaged save from overflowing.
constexpr int kMostAreas = 1'000'000'000;

}  // namespace

// Read once at the start, because a later reading might catch the image in the middle of a flash.
void ProgressbarView::Awake() { restingColor = progressBar->Object().Get<Image>()->GetColor(); }

void ProgressbarView::ToggleProgessBar(bool isOn) {
  progressBarImages->SetActive(isOn);
  isProgressBarActive = isOn;
}

void ProgressbarView::SetBarPercentage(float percentage) {
  if (!isProgressBarActive) return;
  ShowFraction(percentage);
  Image& image = *progressBar->Object().Get<Image>();
  // A flash that is cut short leaves a colour in between; the new one still ends on restingColor.
  Tween::KillAllOf(image);
  Tween::Sequence(image)
      .Append(TweenColor(image, restingColor * kFlashTint, kHalfFlashSeconds).SetEase(Ease::Linear))
      .Append(TweenColor(image, restingColor, kHalfFlashSeconds).SetEase(Ease::InElastic));
}

void ProgressbarView::ShowFraction(float fraction) {
  // The fraction is squeezed into the range from 0.05 to 1: 0 gives 0.05 and 0.5 gives 0.525.
  // Clamping comes first, so a count below zero or above the total stays inside the frame.
  progressBar->SetAnchorMax({Lerp(MINIMUM_PROGRESS_BAR_PERCENTAGE, 1.f, Clamp01(fraction)), 1});
  progressBar->SetOffsetMin({0, 0});
}

void ProgressbarController::Start() {
  FillDrawer::OnNewAreaFill.Add(this, &ProgressbarController::OnColorFillArea);
  FillDrawer::OnAreaErase.Add(this, &ProgressbarController::OnRemoveFillAreaColor);
  Coloring::OnNewColoringPageFullyLoaded.Add(this, &ProgressbarController::ResetProgressBar);
  // The page may have loaded before this component subscribed.
  if (const ColoringPagePtr page = Coloring::CurrentPage()) ResetProgressBar(page);
}

void ProgressbarController::ResetProgressBar(const ColoringPagePtr& coloringPage) {
  const CurrentDrawinSaveDataClass& saved = Coloring::CurrentDrawing()->CurrentDrawinSaveData;
  const std::string& name = coloringPage->Name;
  numberOfAreasColored = std::clamp(saved.FillAreasColored, -kMostAreas, kMostAreas);
  Log::Info("[][][] working: {}", numberOfAreasColored);

  if (coloringPage->IsSavedDrawing()) {
    numberOfAreas = saved.FillAreas;
    Log::Info("[][][] is saved drawing in topbarprogress");
    const std::string counts = numberOfAreas > 0
                                   ? fmt::format("{}, number of ares = {}", numberOfAreasColored, numberOfAreas)
                                   : std::to_string(numberOfAreas);
    Log::Info("[][][] is saved drawing in topbarprogress: {}, name  = {}", counts, name);
  }
  // A work saved before its first fill has stored no count: it has its page's, like a fresh page.
  if (numberOfAreas <= 0) {
    const AreaCounts& table =
        coloringPage->IsCreatedMandala() ? AreaCounter::AreaCountCreatedPages() : AreaCounter::AreaCountBakedPages();
    const auto entry = table.find(WithoutSaveStamp(name));
    // A page that the table does not list gets 0, which hides the bar below.
    numberOfAreas = entry == table.end() ? 0 : entry->second;
    // Nor may it have kept the count of the fills that followed, but it has kept their marks.
    if (saved.AreasMarkedAsColoredPixelIDs)
      numberOfAreasColored = std::max(numberOfAreasColored, int(saved.AreasMarkedAsColoredPixelIDs->size()));
    Log::Info("[][][] areas: {}, colored: {}, name  = {}", numberOfAreas, numberOfAreasColored, name);
  }

  isShowingProgressBar = numberOfAreas > 0;
  // The view ignores SetBarPercentage while it is off, so it is switched before the bar is set.
  progressbarView->ToggleProgessBar(isShowingProgressBar);
  if (!isShowingProgressBar) return;
  numberOfAreasColored == 0 ? progressbarView->ResetBar() : progressbarView->SetBarPercentage(Fraction());
}

void ProgressbarController::Count(int change) {
  numberOfAreasColored += change;
  if (isShowingProgressBar) progressbarView->SetBarPercentage(Fraction());
  StoreProgress();
}

void ProgressbarController::StoreProgress() const {
  if (!isShowingProgressBar) return;
  CurrentDrawinSaveDataClass& saved = Coloring::CurrentDrawing()->CurrentDrawinSaveData;
  saved.FillAreasColored = numberOfAreasColored;
  // The total is stored when the count stands at one, as after the first fill, so that a work
  // opened again finds it in its own data.
  if (numberOfAreasColored == 1) saved.FillAreas = numberOfAreas;
}

}  // namespace tinsel
