/*
 * Runs the effects screen from the first preview to sharing. Each settings change starts a routine
 * that rebuilds only the parts of the preview that the change touches; a change of kind NONE
 * rebuilds them all and then puts the preview up in place of the drawing. The end of a first
 * preview unlocks the way on, through an advert, to the share panel, where the final picture is
 * saved. Disabling the screen drops the pictures, so a full rebuild has to come before the preview
 * is shown again.
 */
#include "finishing/post_process_view.h"

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "engagement/advertising_manager.h"
#include "engagement/analytics_handler.h"
#include "finishing/buttons/outline_button.h"
#include "finishing/effects/outline_helper.h"
#include "finishing/post_process_data.h"
#include "finishing/post_process_manager.h"
#include "finishing/post_process_preview_manager.h"
#include "finishing/social_manager.h"
#include "finishing/vignette_manager.h"
#include "foundation/text_tools.h"
#include "library/coloring_page_model.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/sprite_renderer.h"
#include "screens/window_manager.h"

namespace tinsel {
namespace {

PostProcessManager& Manager() { return *PostProcessManager::Instance(); }
PostProcessPreviewManager& Preview() { return *PostProcessPreviewManager::Instance(); }

bool HasLineArt() { return !Coloring::CurrentPage()->IsClearColoringPage(); }

void RevealPreview(const PostProcessData& data, bool isFirst) {
  Preview().TogglePreviewCanvas(true);
  VignetteManager::Instance()->LoadVignetteFromSettings(*data.CurrentVignetteData, isFirst);
}

void SendPostProcessSettingsToAnalyticsHandler(const PostProcessData& data) {
  const auto report = [](std::string_view parameter, std::string_view value) {
    AnalyticsHandler::LogDefaultActivityEvent(AnalyticsHandler::LogType::PP_UsedFinalEffects, parameter,
                                              value.empty() ? "Null" : value);
  };
  const OutlineData& outline = *data.CurrentOutlineData;
  report("Background", data.CurrentEffectData->OverlayId);
  report("Filter", data.CurrentColorFilterData->LUTId);
  report("Outline", NameOf(OutlineStyleOf(outline.Effect)));
  report("OutlineColorChanged", TrueOrFalse(ColorOf(outline) != PostProcessView::DefaultOutlineColor));
}

}  // namespace

void PostProcessView::Initialize() {
  // Until the manager has been initialized, the way on stays locked, and ShowPreviewImage unlocks
  // it after the first preview. Otherwise the flag keeps its value.
  if (!Manager().HasBeenInitialized()) continueButtonIsAllowedForUse = false;
  ToggleSharePanel(false);
  buttonOutline->SetActive(HasLineArt());
  guiOutline->SetActive(HasLineArt());
  PostProcessingTypeChanged(defaultTab);
  hasBeenInitialized = true;
}

// Whichever way the screen is left, no other shows its pictures, and the next visit makes them again from the drawing.
void PostProcessView::OnDisable() {
  if (const auto preview = PostProcessPreviewManager::Instance()) preview->LetGoOfPictures();
  if (const auto manager = PostProcessManager::Instance()) manager->LetGoOfPictures();
  // The material is a member and outlasts the visit, so its blend is switched off here;
  // UpdateOutline sets it again when an effect covers the lines.
  if (PostprocessLiveMaterial) OutlineHelper::DisableBlendOnMaterial(*PostprocessLiveMaterial);
}

void PostProcessView::Start() {
  SetupShareButtons();
  Manager().OnPostProcessSettingsChanged.Add(this, &PostProcessView::HandlePostProcessSettingsChanged);
  WindowManager::OnAfterScreenChangeAnimation.Add(this, &PostProcessView::ClosePostProcessing);
  if (Manager().HasBeenInitialized()) {
    HandlePostProcessSettingsChanged(Manager().CurrentPostProcessData(), true, PostProcessType::NONE);
  }
}

void PostProcessView::ToggleSharePanel(bool share) {
  PostProcessPanel->SetActive(!share);
  ContinueButton->SetActive(!share);
  SocialPanel->SetActive(share);
}

// Not only for a slide from this screen: whoever goes straight on from the index has replaced that name by now.
void PostProcessView::ClosePostProcessing(ScreenName, ScreenName to) {
  const bool isLeft = WindowManager::instance()->ActiveScreen() != ScreenType::PostProcessing;
  if (isLeft && Preview().IsPreviewShowing()) Preview().TogglePreviewCanvas(false);
  if (to == ScreenName::Index) doUpdatePostEffectScrollRects = true;
}

void PostProcessView::HandlePostProcessSettingsChanged(std::shared_ptr<PostProcessData> data, bool isFirst,
                                                       PostProcessType change) {
  StartRoutine(ShowPreviewImage(std::move(data), isFirst, change));
}

Routine PostProcessView::ShowPreviewImage(std::shared_ptr<PostProcessData> data, bool isFirst, PostProcessType change) {
  // The scroll request is cleared as it is passed on, so the chosen buttons are scrolled into view
  // once, and again only after a slide to the index.
  OnCreatingPostProcessPreviewImage(*data, isFirst, std::exchange(doUpdatePostEffectScrollRects, false));
  if (isFirst && HasLineArt()) {
    ClearButton->OverrideDataColor(DefaultOutlineColor);
    ColorButton->SetSettingsColor();
  }
  UpdatePreview(*data, change);
  co_await Frames{1};
  // Only NONE reveals the preview, one frame after its pictures were set, and loads the vignette.
  // A first preview of that kind therefore unlocks the way on after two frames.
  if (change == PostProcessType::NONE) {
    RevealPreview(*data, isFirst);
    co_await Frames{1};
  }
  if (isFirst) continueButtonIsAllowedForUse = true;
}

// Has no waits and does not raise OnCreatingPostProcessPreviewImage, so a save can call it and
// capture straight afterwards. The continue flag stays as it is.
void PostProcessView::ShowWholePreviewNow() {
  const PostProcessData& data = *Manager().CurrentPostProcessData();
  UpdatePreview(data, PostProcessType::NONE);
  RevealPreview(data, true);
}

// EFFECT also redoes the outline, since the effect can lie over the lines. OUTLINE leaves the
// colours alone, COLORFILTER changes just the lookup table, and VIGNETTE changes nothing here.
void PostProcessView::UpdatePreview(const PostProcessData& data, PostProcessType change) {
  using enum tinsel::PostProcessType;
  if (change == NONE || change == EFFECT) {
    const SpritePtr colors = Manager().GetFinalColorSprite();
    Preview().SetColoringPreviewImage(colors);
    // This is also the size of the texture that a capture renders into, so it has to follow the
    // sprite before a save.
    Preview().SetColoringPreviewImageSize(colors->Size());
  }
  if (change == NONE || change == EFFECT || change == OUTLINE) UpdateOutline(data);
  if (change == NONE || change == COLORFILTER) Preview().UpdateLUT(data.CurrentColorFilterData->LUTId);
}

void PostProcessView::UpdateOutline(const PostProcessData& data) {
  const SpritePtr lines = Manager().GetFinalOutlineSprite();
  Preview().SetOutlinePreviewImage(lines);
  if (!lines) return;
  Preview().SetOutlinePreviewImageSize(lines->Size());

  const Color color = ColorOf(*data.CurrentOutlineData);
  const bool takesEffect = OutlineStyleOf(data.CurrentOutlineData->Effect) != OutlineEffectType::DEFAULT ||
                           data.CurrentEffectData->UseEffectOverOutline;
  // No tint would show on black line art, so the canvas's own material serves only while the lines stay black.
  const bool isPlain = !takesEffect && color == DefaultOutlineColor;
  // Black lines in the DEFAULT style with no effect over them are plain: the sprite carries the
  // black and the canvas's material draws them. Red lines are not plain, so the live material
  // carries the red and the sprite stays white, or the colour would be applied twice.
  Preview().SetOutlinePreviewImageColor(isPlain ? color : kWhite);
  if (isPlain) {
    return Preview().SetOutlineMaterial(CanvasBackground::Instance()->CleanColoringPageRenderer().GetMaterial());
  }
  PostprocessLiveMaterial->SetColor(color);
  if (takesEffect) {
    Manager().SetBlendTextureOnOutlineMaterial(*PostprocessLiveMaterial);
  } else {
    OutlineHelper::DisableBlendOnMaterial(*PostprocessLiveMaterial);
  }
  Preview().SetOutlineMaterial(PostprocessLiveMaterial);
}

void PostProcessView::BtnNext() {
  if (!continueButtonIsAllowedForUse) return;
  SendPostProcessSettingsToAnalyticsHandler(*Manager().CurrentPostProcessData());
  StartRoutine(GoToSharePanelAfterAdvert());
}

Routine PostProcessView::GoToSharePanelAfterAdvert() {
  co_await Frames{1};
  // The advert may end after the screen has gone or been disabled, so the callback checks both
  // before it starts a routine on it.
  AdvertisingManager::Instance()->ShowInterstitial(InterstitialMoments::BeforeShareScreen, [self = Ref(this)] {
    if (self && self->IsActiveAndEnabled()) self->StartRoutine(self->ShowSharePanel());
  });
}

Routine PostProcessView::ShowSharePanel() {
  ToggleSharePanel(true);
  // The frame gives the panel time to appear before the save, which renders the picture twice
  // within its call.
  co_await Frames{1};
  Manager().SavePostProcessFinalDrawing(true);
}

void PostProcessView::GoBackToPreviousScreen() {
  Log::Info("[bb] previous pp screen");
  if (SocialPanel->ActiveSelf()) {
    Log::Info("[bb] go to effects");
    ToggleSharePanel(false);
    Manager().SavePostProcessFinalDrawing(false);
  } else {
    Log::Info("[bb] backout");
    hasBeenInitialized = false;
    Preview().TogglePreviewCanvas(false);
    WindowManager::instance()->GoBackFromPostProcessing();
  }
}

void PostProcessView::BtnBottomDone() {
  // The preview is still up at this point; ClosePostProcessing takes it down after the slide.
  hasBeenInitialized = false;
  WindowManager::instance()->SwitchToPage(ScreenType::index);
}

void PostProcessView::SetupShareButtons() {
  Log::Info("123: SocialManager: init finishscreen");
  const SocialManager& social = *SocialManager::Instance();
  shareButtons.ShowOnly(MethodsForEffectsScreen(social.SharingMethodsData(), social.Rules()), Share);
  shareButtons.SetGeneralShareButton();
}

void PostProcessView::Share(SharingMethod method) {
  // Saves first so that the current picture is shared. Unforced, it returns at once when the
  // drawer reports no need to save.
  Manager().SavePostProcessFinalDrawing(false);
  SocialManager::Instance()->ShareColoringPage(method, Coloring::CurrentPage(), "FinishScreenPP");
}

}  // namespace tinsel
