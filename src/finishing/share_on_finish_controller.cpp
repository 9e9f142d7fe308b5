#include "finishing/share_on_finish_controller.h"

#include "canvas/coloring.h"
#include "finishing/social_manager.h"
#include "library/save_load.h"
#include "screens/window_manager.h"
#include "startup/remote_settings.h"

namespace tinsel {
namespace {

/// What is shared is the saved picture, and not every road to the panel saves.
ColoringPagePtr SavedCurrentPage() {
  SaveLoad::Instance()->SaveTotalDrawing(SaveLoad::SaveMode::Normal, true, false);
  return Coloring::CurrentPage();
}

void ShowIfAvailable(SceneObject& button, SharingMethod method) {
  if (SocialManager::Instance()->IsSharingMethodAvailable(method)) button.SetActive(true);
}

}  // namespace

void ShareOnFinishController::OnEnable() {
  ShowIfAvailable(*FBButton, SharingMethod::Facebook);
  ShowIfAvailable(*WhatsAppButton, SharingMethod::Whatsapp);
  ShowIfAvailable(*PrintButton, SharingMethod::Print);
}

void ShareOnFinishController::SharePageWithMethod(std::string_view method) {
  SocialManager::Instance()->ShareColoringPage(method, SavedCurrentPage(), "FinishScreen");
}

void ShareOnFinishController::TryPuzzle() {
  SocialManager::Instance()->ShareColoringPage(SharingMethod::Puzzle, SavedCurrentPage(),
                                               "FinishScreenWithoutPostProcessing");
}

// It wakes with its panel, after the change of screen that led there.
void PuzzleBiutton::Awake() {
  WindowManager::OnBeforeScreenChange.Add(this, &PuzzleBiutton::SetButtonOnScreenChange);
  SetButtonOnScreenChange();
}

void PuzzleBiutton::SetButtonOnScreenChange() {
  if (puzzleButton) puzzleButton->SetActive(RemoteSettings::Settings().puzzle_button_active);
}

}  // namespace tinsel
