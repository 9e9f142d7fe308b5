/*
 * Moves between the index, the library and the stage. WindowManager's triggers reach Slides, which
 * moves the two menus, lets only the target take touches, and switches off the canvases out of
 * view once the slide ends. The enabled state of a pane's canvas doubles as the record of whether
 * it is in view.
 */
#include "scenes/navigation.h"

#include "platform/gfx/camera.h"
#include "platform/scene/animator.h"
#include "platform/scene/tweens.h"
#include "platform/ui/canvas.h"
#include "scenes/draw_order.h"
#include "scenes/main_scene.h"
#include "scenes/theme.h"
#include "screens/window_manager.h"

namespace tinsel {
namespace {

constexpr float kSlideSeconds = 0.35f;

/// From left to right. The stage lies still behind the other two.
enum Pane { kIndex, kLibrary, kStage, kPaneCount };

/// Slides the menus sideways, and keeps whatever is out of view from being drawn or touched.
class Slides : public Animator {
 public:
  explicit Slides(const MainScene& scene)
      : panes{scene.index.Object(), scene.library.Object(), scene.stage.Object()},
        drawingCamera(scene.mainCamera.Get<Camera>()) {
    OnTrigger(WindowManager::kShowIndex, [this] { SlideTo(kIndex); });
    OnTrigger(WindowManager::kShowColoringPages, [this] { SlideTo(kLibrary); });
    OnTrigger(WindowManager::kShowCanvas, [this] { SlideTo(kStage); });
  }

 private:
  void Awake() override {
    SlideTo(kIndex);
    // Finishes the first slide at once, so that the app opens on the index with the other panes
    // already switched off.
    slide.Complete();
  }

  void SlideTo(Pane target) {
    slide.Kill();
    // The interval gives the sequence its full length even when no menu joins it, as when the
    // stage is already in view.
    slide = Tween::Sequence(*this).AppendInterval(kSlideSeconds);
    for (Pane menu : {kIndex, kLibrary}) {
      Transform& transform = panes[menu]->GetTransform();
      // A menu before the target goes one screen to the left, and one after it goes to the right.
      // For the stage, the index has 0 - 2 = -2, clamped to -1, so both menus wait just off the
      // left edge.
      const Vec2 place{std::clamp(menu - target, -1, 1) * theme::ScreenWidth(), 0};
      if (menu == target || IsDrawn(menu)) {
        slide.Join(TweenAnchoredPosition(transform, place, kSlideSeconds).SetEase(Ease::InOutCubic));
      } else {
        // A menu that is out of view and not wanted jumps to its place, so it never crosses the
        // screen.
        transform.SetAnchoredPosition(place);
      }
    }
    for (int pane = 0; pane < kPaneCount; ++pane) panes[pane]->Get<CanvasGroup>()->blocksRaycasts = pane == target;
    // The target must be drawn from the start of the slide, while the pane being left stays drawn
    // until the end.
    SetDrawn(target, true);
    slide.OnComplete([this, target] {
      for (Pane pane : {kIndex, kLibrary, kStage}) SetDrawn(pane, pane == target);
    });
  }

  bool IsDrawn(Pane pane) const { return panes[pane]->Get<Canvas>()->Enabled(); }

  void SetDrawn(Pane pane, bool drawn) {
    panes[pane]->Get<Canvas>()->SetEnabled(drawn);
    if (pane == kStage) drawingCamera->SetEnabled(drawn);
  }

  Ref<SceneObject> panes[kPaneCount];
  Ref<Camera> drawingCamera;
  Tween slide;
};

}  // namespace

void BuildNavigation(MainScene& scene) {
  scene.stage.InnerCanvas();
  // Slides needs a Canvas and a CanvasGroup on each pane. The index and the library have their
  // canvases from BuildSkeleton, the stage gets its own just above, and setting the alpha provides
  // the groups.
  for (Node pane : {scene.index, scene.library, scene.stage}) pane.Alpha(1);

  auto& windows = scene.managers.Add<WindowManager>();
  windows.windowNavigation = scene.menus.Add<Slides>(scene);
  windows.postProcessingParent = scene.effects;
  windows.BlockAllUserInputPanel = scene.screen.Child("InputBlocker").OwnCanvas(order::kInputBlocker).Touchable();
  scene.windows = windows;
}

}  // namespace tinsel
