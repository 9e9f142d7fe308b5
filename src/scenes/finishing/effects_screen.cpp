/*
 * Lays out the effects screen: the wall with the picture, a bar with Back and Next, and two titled
 * sheets, one for effects and one for sharing. A single PostProcessView on the root receives the
 * bar's clicks and holds both panels. Within the effects sheet, tab buttons and panels are joined
 * by their PostProcessType. The share panel starts hidden, so the effects come first.
 */
#include "scenes/finishing/effects_screen.h"

#include "finishing/buttons/effect_samples.h"
#include "finishing/buttons/post_process_type_button.h"
#include "finishing/buttons/post_process_type_panel.h"
#include "finishing/picture_frame_view.h"
#include "finishing/post_process_view.h"
#include "platform/gfx/material.h"
#include "scenes/finishing/effect_panels.h"
#include "scenes/finishing/picture_frame.h"
#include "scenes/finishing/share_targets.h"
#include "scenes/widgets.h"

namespace tinsel {
namespace {

constexpr float kSheetHeight = 326;
constexpr float kSheetPadding = 14;
constexpr float kTabPadding = 10;

/// Puts a title at the top of `panel` and answers the sheet at its bottom.
Node TitledSheet(Node panel, std::string_view titleTerm) {
  TitleBar(panel, titleTerm, kWhite);
  return BottomSheet(panel, "Sheet", kSheetHeight);
}

// The two nodes of a tab that others may need; only the outline's are passed on to the view.
struct Tab {
  Node button;
  Node panel;  ///< Stays active; what comes and goes lies in it.
};

// Gives the button and the panel the same `type`, which is what pairs them. `buildPanel` fills the
// holder and must answer the node in it that is to be shown and hidden.
Tab AddTab(Node tabs, Node panels, PostProcessType type, const std::string& name, auto buildPanel) {
  Node button = TabPill(tabs, "Tab" + name, "Effects_tab" + name).Pad({kTabPadding, 12}).Flex();
  button.Find("Selected").Pad({kTabPadding, 8});
  // Keeps a disabled tab as solid as the others.
  button.Get<Button>().disabledAlpha = 1;
  auto& tab = button.Add<PostProcessTypeButton>();
  tab.currentEffectType = type;
  tab.selectedLook = button.Find("Selected");

  Node holder = panels.Child(name + "Panel");
  auto& panel = holder.Add<PostProcessTypePanel>();
  Node content = buildPanel(holder);
  panel.currentPostProcessType = type;
  panel.postProcessPanel = content;
  // The effect and filter panels answer a scroll view, but the outline and vignette panels answer
  // plain rows, so readers of this field cannot count on having one.
  panel.postProcessScrollRect = content.Object().Get<ScrollView>();
  return {button, holder};
}

Node BuildEffectsPanel(Node root, PostProcessView& view) {
  auto& samples = root.Add<EffectSamples>();
  samples.effectMaterial = Material::Create("Finishing/BackgroundBlend");
  samples.outlineMaterial = Material::Create("Finishing/LiveOutline");

  Node panel = root.Child("Effects");
  samples.panel = panel;
  Node sheet = TitledSheet(panel, "Effects_title");
  Node tabs = sheet.Child("Tabs").DockTop(theme::kTouch, kSheetPadding).Row().Pad({kSheetPadding, 0});
  // Leaves out the tabs' strip above and the button's below, each with its padding. Of the sheet's
  // 326, 28 go to padding, and the panels get the rest less kTouch and kPillHeight. Change those
  // docks and this line together.
  Node panels = sheet.Child("Panels").Fill({0, kSheetPadding + theme::kTouch, 0, kSheetPadding + theme::kPillHeight});
  PillButton(sheet, "NextFrame", Icon::Frame, "Effects_nextFrame", theme::kPrize)
      .DockBottom(theme::kPillHeight, kSheetPadding)
      .Inset({theme::kMargin, 0})
      .OnClick(&PictureFrameView::BtnNextFrame);

  using enum PostProcessType;
  // AddTab runs the builder before it returns, so these lambdas may hold `samples` and `view` by
  // reference.
  AddTab(tabs, panels, EFFECT, "Effect", [&](Node in) { return EffectPanel(in, samples); });
  const Tab outline =
      AddTab(tabs, panels, OUTLINE, "Outline", [&](Node in) { return OutlinePanel(in, samples, view); });
  AddTab(tabs, panels, COLORFILTER, "Filter", [&](Node in) { return FilterPanel(in, samples); });
  AddTab(tabs, panels, VIGNETTE, "Vignette", VignettePanel);
  view.buttonOutline = outline.button;
  view.guiOutline = outline.panel;
  return panel;
}

Node BuildSharePanel(Node root, PostProcessView& view) {
  Node panel = root.Child("Share").Hidden();
  Node column = TitledSheet(panel, "Popup_title_share").Child("Buttons").Fill({theme::kMargin, kSheetPadding});
  // The share buttons are added before Done, which leaves Done last in the column.
  view.shareButtons = AllShareTargets(column.Column(12, Align::End));
  PillButton(column, "Done", Icon::Check, "Effects_done", theme::kGo).OnClick(view, &PostProcessView::BtnBottomDone);
  return panel;
}

}  // namespace

void BuildEffectsScreen(Node root, Ref<Transform> picture) {
  root.Object().SetName("PostProcessing");
  // The stamps and texts of the picture are not to be moved here.
  auto& view = root.Fill().Touchable().Add<PostProcessView>();
  // Created apart from the LiveOutline material that EffectSamples holds, so each has its own
  // settings.
  view.PostprocessLiveMaterial = Material::Create("Finishing/LiveOutline");
  // Comes before the bar and the panels so that they lie over the wall. `picture` is moved from
  // and must not be used below.
  BuildWall(root, std::move(picture));

  Node bar = root.Child("Bar").DockTop(theme::kBarHeight).Row().Pad({theme::kMargin, 0});
  RoundButton(bar, "Back", Icon::Back, theme::kDark).OnClick(view, &PostProcessView::BtnBack);
  Spacer(bar);
  view.ContinueButton = RoundButton(bar, "Next", Icon::Next, theme::kGo).OnClick(view, &PostProcessView::BtnNext);

  view.PostProcessPanel = BuildEffectsPanel(root, view);
  view.SocialPanel = BuildSharePanel(root, view);
}

}  // namespace tinsel
