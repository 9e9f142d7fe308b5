/*
 * Builds scroll views and the indicator that goes with them. `ScrollArea` makes the clipped view
 * and its bare content; the row, column and grid variants add a layout, padding and a fitter, so
 * that the content grows along the scrolling axis. `ScrollIndicator` is attached afterwards to a
 * finished scroller and follows it through the view's scroll events.
 */
#include "scenes/widgets/scrollers.h"

#include "foundation/slider_helpers.h"

namespace tinsel {
namespace {

constexpr float kIndicatorLength = 72;

/// Leaves room inside the clip for the items' shadows and selection rings.
constexpr Insets kContentPadding{theme::kMargin, theme::kSmallGap};

Scroller Vertical(Node parent, std::string_view name) {
  const Scroller scroller = ScrollArea(parent, name, Axis::Vertical);
  scroller.content.FitHeight();
  return scroller;
}

void PadColumn(Node content) { content.Pad({theme::kMargin, theme::kSmallGap, theme::kMargin, theme::kMargin}); }

}  // namespace

Scroller ScrollArea(Node parent, std::string_view name, Axis axis) {
  const Node view = parent.Child(name).Clip().Touchable();
  const Node content = view.Child("Content");
  // Zero is just the starting extent along the scrolling axis. The variants below replace it
  // through `FitWidth` or `FitHeight`; whoever calls `ScrollArea` directly has to size the
  // content.
  axis == Axis::Horizontal ? content.DockLeft(0) : content.DockTop(0);
  auto& scrollView = view.Add<ScrollView>();
  scrollView.axis = axis;
  scrollView.content = content;
  return {view, content};
}

Scroller ScrollRow(Node parent, std::string_view name, float gap) {
  const Scroller scroller = ScrollArea(parent, name, Axis::Horizontal);
  // `FitWidth` has to come before `Get<ContentFitter>`, which fetches the fitter in order to
  // adjust it.
  scroller.content.Row(gap).Pad(kContentPadding).FitWidth().Get<ContentFitter>().fillsParent = true;
  return scroller;
}

Scroller ScrollColumn(Node parent, std::string_view name, float gap) {
  const Scroller scroller = Vertical(parent, name);
  PadColumn(scroller.content.Column(gap));
  return scroller;
}

Scroller ScrollGrid(Node parent, std::string_view name, int columns, float cellAspect, float gap) {
  const Scroller scroller = Vertical(parent, name);
  PadColumn(scroller.content.Grid(columns, cellAspect, gap));
  return scroller;
}

Node ScrollIndicator(const Scroller& scroller) {
  const Node bar = scroller.view.Child("ScrollIndicator").DockRight(6, 5).Alpha(0);
  // The handle is centred on the slider's position and so sticks out by 72 / 2 = 36 at either end.
  // The inset takes that up and leaves a small gap besides.
  bar.Inset({0, kIndicatorLength / 2 + theme::kSmallGap});
  auto& slider = bar.Add<Slider>();
  slider.axis = Axis::Vertical;
  slider.handle = bar.Child("Handle").Height(kIndicatorLength).Paint(theme::kInk.WithAlpha(0.25f), kFullyRound);
  // Content starts at its top, which corresponds to 1 on this slider, so the handle is right
  // before the first scroll event.
  slider.SetValue(1);
  bar.Add<SetSliderFromScrollRect>();
  scroller.view.OnScroll(bar.Get<SetSliderFromScrollRect>(), &SetSliderFromScrollRect::SetValue);
  // The bar was created with an alpha of 0 and stays invisible until a scroll event arrives; then
  // the bool becomes an alpha of 1 or 0. The nodes are captured by value because the `scroller`
  // reference need not outlive this call.
  scroller.view.OnScroll(slider, [bar, view = scroller.view] { bar.Alpha(view.Get<ScrollView>().CanScroll()); });
  return bar;
}

}  // namespace tinsel
