/*
 * Runs what the effects screen's buttons share. Waking builds the subclass's record and listens
 * for new previews; at each preview the button compares itself with the drawing's settings, sets
 * its highlight and, if selected, may report itself to the panels. A press marks the drawing as
 * needing a save and then applies the record.
 */
#include "finishing/buttons/post_process_button_base.h"

#include "canvas/drawer_main.h"
#include "finishing/post_process_manager.h"
#include "finishing/post_process_view.h"

namespace tinsel {

void PostProcessButtonBase::Awake() {
  Initialize();
  PostProcessView::Instance()->OnCreatingPostProcessPreviewImage.Add(
      this, &PostProcessButtonBase::HandleEffectButtonSelection);
  // A button wakes when its tab is first chosen, long after the first preview.
  const auto manager = PostProcessManager::Instance();
  // Passing true for `isFirst` lets a button that wakes late still be scrolled to.
  if (manager->HasBeenInitialized()) HandleEffectButtonSelection(*manager->CurrentPostProcessData(), true, true);
}

void PostProcessButtonBase::BtnApplyEffect() {
  DrawerMain::Instance()->SetBoolSaveNecessary(true);
  Apply();
}

void PostProcessButtonBase::HandleEffectButtonSelection(const PostProcessData& overallData, bool isFirst,
                                                        bool updateScrollRect) {
  if (!IsSelected(overallData)) return Deselect();
  Select();
  // Without `updateScrollRect` only the highlight changes and no panel is told.
  if (updateScrollRect) SelectPostProcess(isFirst);
}

void PostProcessButtonBase::Select() {
  if (highlightObject) highlightObject->SetActive(true);
}

void PostProcessButtonBase::Deselect() {
  if (highlightObject) highlightObject->SetActive(false);
}

void PostProcessButtonBase::SelectPostProcess(bool focusOnItem) {
  OnPostProcessSelected(focusOnItem, IsNone() ? nullptr : &Object(), currentPostProcessType);
}

}  // namespace tinsel
