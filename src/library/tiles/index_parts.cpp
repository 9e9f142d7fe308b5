#include "library/tiles/index_parts.h"

#include "platform/gfx/sprite.h"
#include "platform/scene/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/window_manager.h"
#include "startup/ab_test.h"
#include "startup/settings_theme.h"

namespace tinsel {

void IndexLayout::Start() { ABTest::SetABTestSettings(); }

// The other screens slide over the index and leave it undrawn, and it comes back in a slide that begins drawn.
void IndexLayout::LateUpdate() {
  const bool isDrawn = Object().Get<Canvas>()->Enabled();
  if (isDrawn == !!imgBackground->GetSprite()) return;
  imgBackground->SetSprite(
      isDrawn ? LoadSprite(std::string(ImgBackgroundFileName) + SettingsTheme::Index_Background_Filename) : nullptr);
}

void IndexButtons::Start() { WindowManager::OnScreenNameChange.Add(this, &IndexButtons::ShowFor); }

void IndexButtons::ShowFor(ScreenName current) {
  const bool isSelected = current == screenName;
  Object().Get<Image>()->SetSprite(isSelected ? selectedImage : unselectedImage);
  buttonText->SetColor(isSelected ? selectedTextColor : unselectedTextColor);
}

void ShowColorPagePicker::ShowPickerPage(bool Shown) { colorPagePicker->SetBool("shown", Shown); }

}  // namespace tinsel
