/*
 * Dresses the picture frame in one of its styles and widens its pieces by that style's margin. The
 * index and the margin are kept outside the object, where the static methods reach them. A new
 * index takes two steps: SetFrameSpriteToIndex stores it, and NextFrame(0) shows it. On the way
 * from the canvas to the effects screen the index comes from the drawing's settings, and the
 * button writes it back there.
 */
#include "finishing/picture_frame_view.h"

#include "canvas/drawer_main.h"
#include "finishing/post_process_data.h"
#include "finishing/post_process_manager.h"
#include "platform/gfx/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "screens/window_manager.h"

namespace tinsel {
namespace {

PerRun<Ref<PictureFrameView>> frame;
PerRun<int> currentSpriteIndex;
PerRun<float> currentMargin;

void SetSprites(const std::vector<Ref<Image>>& pieces, const std::string& path) {
  const SpritePtr sprite = LoadSprite(path);
  for (const auto& piece : pieces) piece->SetSprite(sprite);
}

}  // namespace

// The frame is made during the run's first change to the effects screen, and must hear the end of that very change.
void PictureFrameView::Awake() {
  frame = this;
  WindowManager::OnAfterScreenChange.Add(this, &PictureFrameView::WindowManagerOnAfterScreenChange);
  NextFrame(0);
}

void PictureFrameView::SetVisibility(bool enabled) {
  if (*frame) (*frame)->canvasContainer->SetEnabled(enabled);
}

float PictureFrameView::PercentOutsideCanvas() { return *currentMargin; }

void PictureFrameView::SetFrameSpriteToIndex(int index) { currentSpriteIndex = index; }

void PictureFrameView::WindowManagerOnAfterScreenChange(ScreenType from, ScreenType to) {
  if (from != ScreenType::canvas || to != ScreenType::PostProcessing) return;
  const auto& settings = PostProcessManager::Instance()->CurrentPostProcessData();
  SetFrameSpriteToIndex(settings ? settings->FrameIndex : 0);
  NextFrame(0);
}

void PictureFrameView::BtnNextFrame() {
  (*frame)->NextFrame(1);
  const auto manager = PostProcessManager::Instance();
  // Read after the step, when NextFrame has already brought the index into range.
  if (const auto& settings = manager->CurrentPostProcessData()) settings->FrameIndex = *currentSpriteIndex;
  DrawerMain::Instance()->SetBoolSaveNecessary(true);
  // This only updates the drawing's record; no settings event is raised for a new frame.
  manager->SaveEffects();
}

void PictureFrameView::NextFrame(int step) {
  const int count = static_cast<int>(styles.size());
  // The index is stored unchecked, so one that fits no style counts as 0 here.
  const int from = *currentSpriteIndex >= 0 && *currentSpriteIndex < count ? *currentSpriteIndex : 0;
  // With ten styles, 9 + 1 wraps to 0. There must be at least one style, since count is the
  // divisor.
  currentSpriteIndex = (from + step) % count;

  const Style& style = styles[*currentSpriteIndex];
  SetSprites(corners, style.corner);
  SetSprites(sides, style.side);
  SetSprites(topsAndBottoms, style.topAndBottom);

  // Anchors are fractions of the parent's rectangle: 7 percent puts the outer edges at -0.07 and
  // 1.07. Each loop keeps the anchor's other coordinate.
  const float reach = style.percentOutsideCanvas / 100;
  for (const auto& piece : leftSideTransforms) piece->SetAnchorMin({-reach, piece->AnchorMin().y});
  for (const auto& piece : bottomSideTransforms) piece->SetAnchorMin({piece->AnchorMin().x, -reach});
  for (const auto& piece : rightSideTransforms) piece->SetAnchorMax({1 + reach, piece->AnchorMax().y});
  for (const auto& piece : topSideTransforms) piece->SetAnchorMax({piece->AnchorMax().x, 1 + reach});

  currentMargin = style.percentOutsideCanvas;
  Log::Info("Pictureframe PercentOutsideCanvas {}", *currentMargin);
}

}  // namespace tinsel
