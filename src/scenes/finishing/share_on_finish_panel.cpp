/*
 * Sets up the buttons that share the open drawing, and ties them all to one
 * ShareOnFinishController on their column. The buttons that start hidden are handed to the
 * controller, while mail and the general button show from the start.
 */
#include "scenes/finishing/share_on_finish_panel.h"

#include "finishing/share_on_finish_controller.h"
#include "scenes/finishing/share_targets.h"
#include "scenes/widgets.h"

namespace tinsel {

void BuildShareOnFinishPanel(Node panel) {
  ShareCurrentDrawingButtons(panel.Child("ShareOnFinish").Fill(theme::kMargin).Column(theme::kGap, Align::Center));
}

void ShareCurrentDrawingButtons(Node column) {
  auto& controller = column.Add<ShareOnFinishController>();
  // The handler keeps only a view of `word`, so the text has to outlive the button, as the
  // literals below do.
  const auto shares = [&controller](Node button, std::string_view word) {
    return button.OnClick(controller, [&controller, word] { controller.SharePageWithMethod(word); });
  };

  Node row = ShareTargetRow(column);
  controller.WhatsAppButton = shares(ShareTarget(row, SharingMethod::Whatsapp), "whatsapp").Hidden();
  controller.FBButton = shares(ShareTarget(row, SharingMethod::Facebook), "face").Hidden();
  shares(ShareTarget(row, SharingMethod::Email), "mail");
  controller.PrintButton = shares(ShareTarget(row, SharingMethod::Print), "print").Hidden();
  column.Add<PuzzleBiutton>().puzzleButton =
      ShareTarget(row, SharingMethod::Puzzle).OnClick(controller, &ShareOnFinishController::TryPuzzle);
  shares(GeneralShareButton(column), "all");
}

}  // namespace tinsel
