/*
 * Puts the mandala creator on the canvas's tools node, together with the drawers it chooses
 * between and the store for its pages. The creator gets its helper lines as a function and a
 * parent node, so it can make them as it needs them. The same parent goes to the window manager,
 * and it starts hidden.
 */
#include "scenes/creator/creator_scene.h"

#include "creator/coloring_page_store.h"
#include "creator/mandala_creator.h"
#include "creator/mirrored_mandala_drawer.h"
#include "creator/shape_mandala_drawers.h"
#include "platform/scene/application.h"
#include "scenes/canvas/canvas_scene.h"
#include "scenes/main_scene.h"
#include "scenes/theme.h"
#include "screens/window_manager.h"

namespace tinsel {
namespace {

constexpr float kHelperLineWidth = 1.5f;

/// In canvas pixels. It points upwards, and is long enough for the corners.
void BuildHelperLine(SceneObject& root) {
  // Scales a theme length to the real screen: at twice the theme's height the line is 3 pixels
  // wide.
  const float width = kHelperLineWidth * Screen::Height() / theme::kScreenHeight;
  // Half the diagonal reaches from the centre to a corner, 500 on a 600 by 800 screen. The bottom
  // pivot makes the line turn about its inner end.
  Node(root).Size(width, glm::length(Screen::Size()) / 2).Pivot(at::kBottom).Paint(kWhite, kFullyRound);
}

}  // namespace

void BuildCreator(MainScene& scene, const CanvasScene& canvas) {
  // Under the strokes, and on a layer that the design's picture leaves out.
  const Node helperLines =
      canvas.creatorCanvas.Child("HelperLines").Layer("Default").OwnCanvas(0, "Background").Clip().Hidden();
  scene.windows->MandalaCreationHelperLines = helperLines;

  auto& creator = canvas.tools.Add<MandalaCreator>();
  creator.helperLineMaster = BuildHelperLine;
  creator.helperLinesParent = helperLines;
  creator.passiveHelperLineColor = theme::kSand;
  creator.higlightedHelperlineColor = theme::kBerry;

  creator.mirroredMandalaDrawer = canvas.tools.Add<MirroredMandalaDrawer>();
  creator.freehandMandalaDrawer = canvas.tools.Add<FreehandMandalaDrawer>();
  creator.straightLineMandalaDrawer = canvas.tools.Add<StraightLineMandalaDrawer>();
  // These three share one class and one node, so a lookup by type alone cannot tell them apart.
  creator.ellipseMandalaDrawer = canvas.tools.Add<EllipseMandalaDrawer>(EllipseMandalaDrawer::kEllipse);
  creator.diamondMandalaDrawer = canvas.tools.Add<EllipseMandalaDrawer>(EllipseMandalaDrawer::kDiamond);
  creator.triangleMandalaDrawer = canvas.tools.Add<EllipseMandalaDrawer>(EllipseMandalaDrawer::kTriangle);
  canvas.tools.Add<ColoringPageStore>();
}

}  // namespace tinsel
