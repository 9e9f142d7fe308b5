/*
 * Follows two events: the view's choice of tab shows or hides the panel, and a selected button's
 * report scrolls the content sideways to it.
 */
#include "finishing/buttons/post_process_type_panel.h"

#include "finishing/buttons/post_process_button_base.h"
#include "finishing/post_process_view.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"

namespace tinsel {
namespace {

/// Where the chosen button comes to rest, from the scroll view's pivot.
constexpr float kFocusPlace = 57;

}  // namespace

void PostProcessTypePanel::OnEnable() {
  PostProcessButtonBase::OnPostProcessSelected.Add(this, &PostProcessTypePanel::FocusOnItem);
  const auto view = PostProcessView::Instance();
  view->OnPostProcessTypeButtonPressed.Add(this, &PostProcessTypePanel::HandleType);
  if (view->HasBeenInitialized()) HandleType(PostProcessView::defaultTab);
}

void PostProcessTypePanel::HandleType(PostProcessType type) {
  postProcessPanel->SetActive(type == currentPostProcessType);
}

void PostProcessTypePanel::FocusOnItem(bool focusOnItem, SceneObject* button, PostProcessType type) {
  if (!focusOnItem || type != currentPostProcessType || !postProcessScrollRect) return;
  Transform& contentPanel = *postProcessScrollRect->content;
  if (!button) return contentPanel.SetAnchoredPosition({0, 0});

  // The positions and sizes read below must be current, and a panel that was just shown may not be
  // laid out yet.
  Layout::ForceLayout();
  const Transform& view = postProcessScrollRect->GetTransform();
  const float tooFarRight = view.InverseTransformPoint(button->GetTransform().Position()).x - kFocusPlace;
  const float range = std::max(0.f, contentPanel.Size().x - view.Size().x);
  // With content 1000 wide in a view of 400, the range is 600. A button at 357 is 300 too far
  // right, so content at 0 moves to -300; a result of -800 would stop at -600. Content narrower
  // than the view stays at 0.
  contentPanel.SetAnchoredPosition({std::clamp(contentPanel.AnchoredPosition().x - tooFarRight, -range, 0.f), 0});
}

}  // namespace tinsel
