/*
 * Builds the bar docked at the top of the screen and joins its buttons to their handlers. View and
 * controller are components of the bar's own node: the view is given the buttons, and clicks go to
 * the controller. A progress bar with a view and controller of its own joins the same node only
 * when the caller asks for it.
 */
#include "colouring_ui/progressbar.h"
#include "colouring_ui/top_bar_controller.h"
#include "colouring_ui/top_bar_view.h"
#include "scenes/colouring/parts.h"

namespace tinsel {
namespace {

constexpr float kProgressHeight = 17;

void BuildProgress(Node bar) {
  const Node track = bar.Child("Progress").Height(kProgressHeight).Paint(theme::kSand, kFullyRound);
  track.Inset({theme::kMargin + theme::kTouch + 26, 0});
  const Node filled = track.Child("Filled").Paint(theme::kGold, kFullyRound);
  auto& view = bar.Add<ProgressbarView>();
  // The track starts hidden, and the filled part with it as its child.
  view.progressBarImages = track.Hidden();
  view.progressBar = filled;
  bar.Add<ProgressbarController>().progressbarView = view;
}

}  // namespace

Node BuildTopBar(Node parent, bool withProgress) {
  const Node bar = parent.Child(withProgress ? "TopBarWithProgress" : "TopBar").DockTop(theme::kBarHeight);
  bar.Paint(theme::kCream).Touchable();
  auto& view = bar.Add<TopBarView>();
  auto& controller = bar.Add<TopBarController>();

  const auto button = [&](std::string_view name, Icon icon, theme::Tone tone, Vec2 side, auto handler) {
    return RoundButton(bar, name, icon, tone).Pin(side, {theme::kMargin, 0}).OnClick(controller, handler);
  };
  view.HomeButton = button("Home", Icon::Home, theme::kLight, at::kLeft, &TopBarController::HomeButtonClicked);
  // Back is pinned to the same place as Home, so it starts hidden; with both shown, one would lie
  // over the other.
  view.BackButton =
      button("Back", Icon::Back, theme::kLight, at::kLeft, &TopBarController::HandleBackButtonWhileInFinishScreen)
          .Hidden();
  const Node ok = button("OK", Icon::Check, theme::kGo, at::kRight, &TopBarController::OKButtonClicked).Hidden();
  view.OKButton = ok;
  bar.Add<OKButtonView>().activeIndicator = ok.Child("Light").Fill(-6).Ring(theme::kLeaf.WithAlpha(0.25f), 7);

  if (withProgress) BuildProgress(bar);
  return bar;
}

}  // namespace tinsel
