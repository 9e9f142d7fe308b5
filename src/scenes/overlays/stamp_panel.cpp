/*
 * Builds the stamp library, a sideways scrolling area whose content a grid fitter arranges in two
 * rows. The StampController receives the view, the fitter and BuildCell as the template for its
 * cells.
 */
#include "scenes/overlays/stamp_panel.h"

#include "foundation/vantors_scroll_rect_grid_fitter.h"
#include "overlays/stamp_controller.h"
#include "overlays/stamp_selection_button.h"
#include "scenes/widgets.h"

namespace tinsel {
namespace {

// Turns a bare object into a cell: a button that shrinks when pressed, with a picture inset by 2.
// The picture has no sprite yet, but its Image must exist for `stampImage` to refer to.
void BuildCell(SceneObject& object) {
  const Node cell = Node(object).Pressable(0.88f);
  cell.Add<StampSelectionButton>().stampImage = cell.Child("Picture").Fill(2).Picture(SpritePtr{});
}

}  // namespace

void BuildStampPanel(Node panel) {
  const auto [view, content] = ScrollArea(panel, "StampLibrary", Axis::Horizontal);
  auto& fitter = view.Add<VantorsScrollRectGridFitter>();
  fitter.ContentContainer = content;
  fitter.NumberOfRows = 2;
  fitter.BorderPaddingLeft = fitter.BorderPaddingRight = theme::kGap;
  fitter.BorderPaddingTop = 4;
  fitter.BorderPaddingBottom = 12;
  fitter.ItemPaddingLeftRight = fitter.ItemPaddingTopBottom = 6;
  fitter.SegmentDividerName = "divider";
  fitter.SegmentDividerWidth = theme::kGap;

  // Above the panel, so that it fills it while that is still hidden.
  auto& controller = panel.Parent().Add<StampController>();
  controller.stampTemplateObject = BuildCell;
  controller.stampScrollrect = view;
  controller.vantorsScrollRectGridFitter = fitter;
}

}  // namespace tinsel
