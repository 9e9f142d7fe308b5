/*
 * Lets the user pick the effect and the pattern of the next fills, and previews them. A choice
 * button hands its values to FillDrawer and then fires a static event that carries itself; the
 * buttons of its group compare themselves with it to set their indicators, while the settings
 * button rebuilds its example from what FillDrawer now holds. The values must therefore be set
 * before the event is fired. Clearing the page makes the buttons with the default indices choose
 * themselves again.
 */
#include "colouring_ui/styles/fill_style_buttons.h"

#include "canvas/drawer_main.h"
#include "canvas/fill_drawer.h"
#include "canvas/fill_gradient_pattern_base_textures.h"
#include "canvas/fill_material_factory.h"
#include "colouring_ui/bottom_bar_controller.h"
#include "colouring_ui/colours/sync_color_to_current_color.h"
#include "colouring_ui/styles/extend_bar_view.h"
#include "engagement/analytics_handler.h"
#include "platform/gfx/material.h"
#include "platform/ui/image.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

/// The part of the drawing's width that a pattern's example shows.
constexpr float kExampleWidth = 0.125f;

}  // namespace

void SettingsButtonView::Start() {
  DrawerMain::OnDrawingModeChange.Add(this, &SettingsButtonView::setButtonToDrawingMode);
  // Clearing the canvas brings the default style back.
  for (StaticEvent<>* event : {&DrawerMain::OnColorChange, &DrawerMain::OnClearColoringPage}) {
    event->Add(this, &SettingsButtonView::MakeGradientOnButton);
  }
  FloodfillEffectSettingsButtonView::OnFloodfillEffectButtonPressed.Add(this,
                                                                        &SettingsButtonView::MakeGradientOnButton);
  PatternSettingsButtonView::OnPatternButtonPressed.Add(this, &SettingsButtonView::MakeGradientOnButton);
  OnEnable();
  MakeGradientOnButton();
}

void SettingsButtonView::OnEnable() { setButtonToDrawingMode(DrawerMain::Instance()->ActiveDrawingMode()); }

// In the stamp and text modes neither of the two buttons shows.
void SettingsButtonView::setButtonToDrawingMode(DrawingModes mode) {
  gradientSelectButton->SetActive(mode == DrawingModes::fill);
  linestyleSelectButton->SetActive(mode == DrawingModes::line);
}

void SettingsButtonView::MakeGradientOnButton() {
  FillMaterialFactory& factory = *FillMaterialFactory::Instance();
  const FillDrawer& fill = *FillDrawer::Instance();
  // This runs at each change of colour or style, so the material being replaced is handed back to
  // the pool each time.
  factory.PutMaterialBackInPool(fillSettingsExample->GetMaterial());
  const MaterialPtr material = factory.GetExampleMaterial(
      fill.CurrentFloodFillEffectValues(), fill.CurrentFloodFillPatternValues(), DrawerMain::Instance()->CurColor());
  fillSettingsExample->SetMaterial(material);

  // At their true width the edges would be lost on so small an example.
  const bool isUI2021 = BottomBarController::Instance()->IsUI2021;
  // The factor is applied to what the new material holds: 0.01 becomes 0.03 when isUI2021 is set
  // and 0.02 otherwise. Applying it twice to one material would compound it.
  for (const char* width : {"_BevelWidth", "_OutlineWidth"}) {
    material->SetFloat(width, material->GetFloat(width) * (isUI2021 ? 3 : 2));
  }
  if (isUI2021) {
    // Shows the gradient from 0.1 to 0.9 of its height, which cuts off a tenth at each end.
    material->SetTextureScale("_GradientTex", {1, 0.8f});
    material->SetTextureOffset("_GradientTex", {0, 0.1f});
  }
}

void FloodfillEffectSettingsButtonView::Awake() {
  OnFloodfillEffectButtonPressed.Add(
      this, [this](const FloodfillEffectSettingsButtonView* view) { activeIndicator->SetActive(view == this); });
  DrawerMain::OnColorChange.Add(this, &FloodfillEffectSettingsButtonView::changeColor);
  ExtendBarView::OnExtendBarShow.Add(this, [this](ExtendBarView::extendBarCurrentStatus status) {
    if (status == ExtendBarView::extendBarCurrentStatus::GradientSelector) changeColor();
  });
  DrawerMain::OnClearColoringPage.Add(this, &FloodfillEffectSettingsButtonView::resetForNewColoring);
  // Comes after the subscriptions, since Select fires the event that lights this button's own
  // indicator.
  resetForNewColoring();
}

void FloodfillEffectSettingsButtonView::resetForNewColoring() {
  // Only the button with the default index acts, and it logs nothing, as the user has not chosen
  // anything.
  if (IndexFillEffect == FillDrawer::IndexDefaultFloodfillEffect()) Select(false);
}

void FloodfillEffectSettingsButtonView::Select(bool logInAnalytics) {
  const FloodFillEffectModel& effect = SettingsTheme::FillEffects().at(IndexFillEffect);
  FillDrawer::Instance()->SetCurrentFloodFillEffectValues(effect);
  if (logInAnalytics) {
    AnalyticsHandler::LogDefaultActivityEvent(AnalyticsHandler::LogType::ChangeGradient, "Effect", effect.Name);
  }
  OnFloodfillEffectButtonPressed(this);
}

void FloodfillEffectSettingsButtonView::changeColor() {
  if (!changeColorOfMaterial) return;
  const Color color = DrawerMain::Instance()->CurColor();
  // Starts from the effect's own intensity each time, not from the material's, so that the
  // adjustment for one colour does not carry over into the next.
  const float intensity = SettingsTheme::FillEffects().at(IndexFillEffect).GradientIntensity;
  Material& material = *effectImage->GetMaterial();
  material.SetColor(color);
  material.SetFloat("_GradientIntensity", FillMaterialFactory::adjustGradientIntensity(color, intensity));
}

void PatternSettingsButtonView::Awake() {
  OnPatternButtonPressed.Add(
      this, [this](const PatternSettingsButtonView* view) { activeIndicator->SetActive(view == this); });
  setPatternExample();
  if (changeColorOfButton) FollowCurrentColor(*exampleImage);
  DrawerMain::OnClearColoringPage.Add(this, &PatternSettingsButtonView::resetForNewColoring);
  resetForNewColoring();
}

const FloodFillPatternModel& PatternSettingsButtonView::FloodFillPatternSettings() const {
  if (!*patternScenario) patternScenario = RemoteSettings::Settings().patternScenario;
  const auto& scenarios = SettingsTheme::FillPatterns();
  const std::int64_t wanted = **patternScenario;
  // The number comes from the remote settings, so one outside the list falls back to the first
  // scenario: with three scenarios, 2 is used as it is, while 3 and -1 both become 0. The list
  // itself must not be empty.
  return scenarios[wanted >= 0 && wanted < std::ssize(scenarios) ? wanted : 0].at(indexFillPattern);
}

void PatternSettingsButtonView::setPatternExample() {
  const FloodFillPatternModel& pattern = FloodFillPatternSettings();
  if (pattern.patternType == FloodFillPatternType::none) return;
  // With 40 tiles across the full width, the example shows 40 * 0.125 = 5 of them; if the image is
  // 100 wide, each tile is 20 wide, and the texture is requested for that size.
  const float tiles = pattern.TilingNumberInScreenWidth * kExampleWidth;
  const float pixelsPerTile = exampleImage->GetTransform().WorldRect().width / tiles;
  Material& material = *exampleImage->GetMaterial();
  material.SetTexture("_PatternTexture",
                      FillGradientPatternBaseTextures::Instance()->GetPatternTile(pattern.patternType, pixelsPerTile));
  material.SetFloat("_BlendIntensity", pattern.Intensity);
  material.SetTextureScale("_PatternTexture", Vec2{tiles});
}

void PatternSettingsButtonView::resetForNewColoring() {
  if (indexFillPattern == FillDrawer::IndexDefaultFloodfillPattern()) ClickThisButton();
}

void PatternSettingsButtonView::ClickThisButton() {
  FillDrawer::Instance()->SetCurrentFloodFillPatternValues(FloodFillPatternSettings());
  OnPatternButtonPressed(this);
}

}  // namespace tinsel
