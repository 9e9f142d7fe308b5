/*
 * Carries clicks in the line-style selector to the line tool and the window manager, and keeps the
 * example images matching. Tints follow the current colour through FollowCurrentColor, while
 * sprites and widths arrive through the setters here. SetExampleLineTexture works on the image of
 * its own object.
 */
#include "colouring_ui/styles/line_style_buttons.h"

#include "canvas/line_drawer.h"
#include "colouring_ui/colours/sync_color_to_current_color.h"
#include "platform/gfx/sprite.h"
#include "platform/ui/image.h"
#include "screens/window_manager.h"

namespace tinsel {

void LineStyleSelectorView::Start() {
  for (const auto& example : styleButtons) FollowCurrentColor(*example);
  for (const auto& example : sizeButtons) FollowCurrentColor(*example);
}

void LineStyleSelectorView::HandleClickSetLineMaterial(std::string_view material) {
  LineDrawer::Instance()->SetMaterial(material);
}

void LineStyleSelectorView::HandleClickSetLineSizePercentage(int percentage) {
  WindowManager::instance()->SetLineSizePercentage(percentage);
}

void LineStyleSelectorView::HandleClickSetLineThickness(int thickness) {
  LineDrawer::Instance()->SetLineThicknessPromilOffScreenHeight(thickness);
}

void LineStyleSelectorView::SetStyleOfSizeButtons(const SpritePtr& tex) {
  for (const auto& example : sizeButtons) example->SetSprite(tex);
}

void lineSettingsButton::Awake() { FollowCurrentColor(*exampleImage); }

void lineSettingsButton::setImage(SpritePtr exampleSprite) { exampleImage->SetSprite(std::move(exampleSprite)); }

void SetExampleLineTexture::setTexture(const SceneObject& srcObject) {
  Image& image = *Object().Get<Image>();
  image.SetSprite(srcObject.Get<Image>()->GetSprite());
  if (srcObject.Name() == "rainbow") {
    // White stands for no tint here. Coming from red, a "rainbow" sprite stores red and turns the
    // image white; a second one finds white and keeps the stored red, and the next plain sprite
    // puts it back.
    if (image.GetColor() != kWhite) prevColor = image.GetColor();
    image.SetColor(kWhite);
  } else if (image.GetColor() == kWhite && prevColor != kClear) {
    image.SetColor(std::exchange(prevColor, kClear));
  }
}

void SetExampleLineTexture::setLineWidth(float width) {
  GetTransform().SetSize({GetTransform().Size().x, width});
  Image& image = *Object().Get<Image>();
  // Fits the texture to the line, using the sprite in place at the time of the call: one 32 high
  // at width 16 gets 0.5 units per texel.
  image.SetUnitsPerTexel(width / image.GetSprite()->Size().y);
}

}  // namespace tinsel
