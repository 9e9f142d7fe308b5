/*
 * Passes its type to the view on a click, and sets its own look only when the view's event names
 * the chosen tab.
 */
#include "finishing/buttons/post_process_type_button.h"

#include "finishing/post_process_view.h"
#include "platform/ui/button.h"

namespace tinsel {

void PostProcessTypeButton::OnEnable() {
  const auto view = PostProcessView::Instance();
  view->OnPostProcessTypeButtonPressed.Add(this, &PostProcessTypeButton::HandleType);
  // An event sent before this tab was enabled would be missed, so it starts from the default tab.
  if (view->HasBeenInitialized()) HandleType(PostProcessView::defaultTab);
}

void PostProcessTypeButton::Start() {
  Object().Get<Button>()->OnClick.Add(
      this, [this] { PostProcessView::Instance()->BtnHandlePostProcessTypeTab(currentEffectType); });
}

void PostProcessTypeButton::HandleType(PostProcessType type) {
  selectedLook->SetActive(type == currentEffectType);
  Object().Get<Button>()->SetInteractable(type != currentEffectType);
}

}  // namespace tinsel
