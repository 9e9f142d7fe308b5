/*
 * Turns the stamp library into cells of a scrolling grid, spread over frames. `Start` fetches the
 * list, and each `Update` goes on from `entriesOffered` until the list is used up; then the scroll
 * area is updated and the component switches itself off.
 */
#include "overlays/stamp_controller.h"

#include "foundation/vantors_scroll_rect_grid_fitter.h"
#include "overlays/stamp_selection_button.h"
#include "platform/storage/resources.h"
#include "platform/ui/scroll_view.h"
#include "startup/app_settings.h"
#include "startup/remote_settings.h"

namespace tinsel {

void StampController::LoadStampTemplates() {
  const auto& settings = RemoteSettings::Settings();
  combinedStampSheets =
      StampLibrary::For(settings.active_stamp_scenario, settings.active_individual_stamp_sequence_scenario);
}

void StampController::ProcessCombinedStampsheet() {
  while (entriesOffered < combinedStampSheets.entries.size()) {
    // The index moves on before the result is known, so an entry that fails is not tried again.
    // Entries that make no cell do not use up the frame.
    if (Offer(combinedStampSheets.entries[entriesOffered++]) && slowLoad) return;
  }
  vantorsScrollRectGridFitter->UpdateScrollRect();
  SetEnabled(false);
}

// An entry without a readable picture is offered as a divider by its name; only if that fails too
// is it reported, and only in a beta.
bool StampController::Offer(const StampLibrary::Entry& entry) {
  if (const auto size = entry.path.empty() ? std::nullopt : Resources::SizeOfPng(entry.path)) {
    InitiateStamp(entry, *size);
    return true;
  }
  if (!vantorsScrollRectGridFitter->AddSegmentDivider(entry.name) && AppSettings::IsRunningAsBeta()) {
    Log::Error("MISSING STAMP IndividualStampSequenceScenarios {}: {}", combinedStampSheets.sequenceScenario,
               entry.name);
  }
  return false;
}

void StampController::InitiateStamp(const StampLibrary::Entry& entry, Vec2 pictureSize) {
  SceneObject& cell = Instantiate(stampTemplateObject, &*vantorsScrollRectGridFitter->ContentContainer);
  cell.Get<StampSelectionButton>()->Initialize(entry.name, entry.path, *stampScrollrect);
  vantorsScrollRectGridFitter->AddItem(cell, pictureSize);
}

}  // namespace tinsel
