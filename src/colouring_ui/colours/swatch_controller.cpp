/*
 * Keeps the row of swatches in step with the drawing. The plus button puts the current colour at
 * the front, a new drawing replaces the row with its stored history, and a save writes the row
 * back under the work's name. List, stored history and slots share one order, newest first, so
 * code that changes one has to keep the others in line. A choice from the palette's cells or the
 * colour picker takes the mark off the swatches.
 */
#include "colouring_ui/colours/swatch_controller.h"

#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "canvas/drawer_main.h"
#include "canvas/eye_dropper.h"
#include "colouring_ui/color_picker_view.h"
#include "colouring_ui/colours/color_history.h"
#include "colouring_ui/colours/main_color_selector_controller.h"
#include "colouring_ui/colours/swatch_color_button_view.h"
#include "colouring_ui/colours/swatch_view.h"
#include "foundation/kellix_io.h"
#include "library/coloring_page_model.h"
#include "library/save_load.h"
#include "platform/core/clock.h"
#include "platform/scene/tweens.h"
#include "platform/storage/preferences.h"

namespace tinsel {
namespace {

constexpr float kPlusButtonExitSeconds = 0.3f;

void UnmarkSwatch() {
  if (const auto marked = SwatchColorButtonView::CurrentlyActiveSwatchButtonView()) marked->ShowInactive();
}

}  // namespace

void SwatchController::Awake() {
  timeStampLastAdd = Time::RealtimeSinceStartup();
  DrawerMain::OnClearColoringPage.Add(this, &SwatchController::ClearSwatches);
  Coloring::OnStartNewDrawing.Add(this, &SwatchController::AddSwatchColorsForSavedPage);
  // Stored by name and not by path, because loading looks the history up by the page's name.
  SaveLoad::OnColoringSaved.Add(this, [this](const std::string& path, auto&, auto&) {
    SaveSwatchColors(KellixIO::RemovePathFromFilePath(path));
  });
  EyeDropper::OnColorPickedByEyedropper.Add(this, &SwatchController::handleColorChangedByOtherMethod);
  MainColorSelectorController::OnChangeSpecificColor.Add(this, UnmarkSwatch);
  ColorPickerView::OnColorPickedFromPicker.Add(this, UnmarkSwatch);
  // A drawing that is already open has sent its start event before this object could listen.
  if (const ColoringPagePtr page = Coloring::CurrentPage()) AddSwatchColorsForSavedPage(page);
}

void SwatchController::HandlePlusButtonClick() {
  const float now = Time::RealtimeSinceStartup();
  // The pause is as long as a slide, so the row has settled before the next colour goes in. The
  // first press counts from Awake().
  if (now - timeStampLastAdd < SwatchView::TIME_USED_FOR_ADDING_COLOR) return;
  timeStampLastAdd = now;
  // A colour already present is selected and not added again. The limit is checked too, since a
  // full row's plus button stays on screen while it shrinks.
  if (ActivateColorIfAlreadyPresent() || !IsPlusButtonVisible()) return;

  CreateSwatch(DrawerMain::Instance()->CurColor()).MakeActive();
  HistoryChanged();
  // The new swatch starts in slot 0, under the plus button. Up to the seventh, all swatches move
  // one slot right, by 45, and the container half a slot left, by 22.5, which keeps the row
  // centred. The eighth stays in slot 0, so nothing needs to move.
  if (IsPlusButtonVisible()) {
    for (const auto& swatch : allSwatchButtons) SwatchView::Slide(swatch->GetTransform(), 1);
    swatchView->MoveContainerToLeft();
  } else {
    TweenScale(*SwatchPlusButton, 0, kPlusButtonExitSeconds).OnComplete([this] {
      SwatchPlusButton->Object().SetActive(false);
    });
  }
}

bool SwatchController::ActivateColorIfAlreadyPresent() {
  SwatchColorButtonView* swatch = Find(DrawerMain::Instance()->CurColor());
  if (!swatch) return false;
  swatch->MakeActive();
  swatch->ShowPunch(0);
  return true;
}

SwatchColorButtonView& SwatchController::CreateSwatch(Color color) {
  auto& swatch = *Instantiate(SwatchButtonTemplate, SwatchButtonContainer.Get()).Get<SwatchColorButtonView>();
  swatch.controller = *this;
  swatch.GetTransform().SetAsFirstSibling();
  swatch.SetColorToColor(color);
  // Goes to the front to keep the newest first, which is also the order in which the history is
  // stored.
  allSwatchButtons.insert(allSwatchButtons.begin(), swatch);
  return swatch;
}

SwatchColorButtonView* SwatchController::Find(Color color) const {
  for (const auto& swatch : allSwatchButtons) {
    // Compared as Color32, the form a swatch keeps, so differences too small for that form don't
    // count.
    if (swatch->ThisButtonColor() == color.ToColor32()) return swatch.Get();
  }
  return nullptr;
}

void SwatchController::handleColorChangedByOtherMethod(Color color) {
  if (SwatchColorButtonView* swatch = Find(color)) swatch->MakeActive();
}

void SwatchController::ClearSwatches() {
  for (const auto& swatch : std::exchange(allSwatchButtons, {})) swatch->DestroyThisSwatchButton();
  // A plus button that is still shrinking would otherwise switch itself off at the end, after it
  // has been brought back here.
  Tween::KillAllOf(*SwatchPlusButton);
  SwatchPlusButton->SetLocalScale(1);
  SwatchPlusButton->Object().SetActive(true);
  swatchView->ResetSwatchBar();
}

void SwatchController::SaveSwatchColors(const std::string& workName) const {
  if (allSwatchButtons.empty()) return;
  std::vector<Color32> colors;
  for (const auto& swatch : allSwatchButtons) colors.push_back(swatch->ThisButtonColor());
  Preferences::SetString(ColorHistoryKey(workName), FormatColorHistory(colors));
}

void SwatchController::HistoryChanged() const {
  // A work whose files are in place would otherwise lose the colour unless something else called for a save. A
  // fresh page has no name yet; its first save stores the history.
  const auto& drawing = Coloring::CurrentDrawing();
  if (drawing && !drawing->IsIncomplete && drawing->ColoringPage && drawing->ColoringPage->IsSavedDrawing())
    SaveSwatchColors(drawing->ColoringPage->Name);
}

void SwatchController::AddSwatchColorsForSavedPage(const ColoringPagePtr& model) {
  // Comes before the check, so that a fresh page does not keep the swatches of the drawing before
  // it.
  ClearSwatches();
  if (!model->IsSavedDrawing()) return;
  std::vector<Color32> colors = ParseColorHistory(Preferences::GetString(ColorHistoryKey(model->Name)));
  const bool full = std::ssize(colors) >= MAX_SWATCHES_ALLOWED;
  // The newest come first, so a history that is too long loses its oldest colours.
  if (full) colors.resize(MAX_SWATCHES_ALLOWED);

  SwatchPlusButton->Object().SetActive(!full);
  // Each swatch made goes before the others, so the last comes first.
  const int firstSlot = full ? 0 : 1;
  for (int i = std::ssize(colors) - 1; i >= 0; --i)
    CreateSwatch(Color::From(colors[i])).SetPositionOnIndexedPosition(firstSlot + i);
  swatchView->SetViewForNumberOfSwatches(static_cast<int>(colors.size()), !full);
}

}  // namespace tinsel
