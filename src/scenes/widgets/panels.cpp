/*
 * Builds the containers that screens are put together from: root canvases, backdrops, bars,
 * sheets, cards and popups. The functions create named child nodes, style them and return a node
 * for the caller to fill. `PopupCard` is composed of `Backdrop` and `Card` under a common root,
 * and it returns all three so that the caller can toggle the root, listen to the backdrop and add
 * content to the card.
 */
#include "scenes/widgets/panels.h"

#include "platform/ui/canvas.h"
#include "scenes/widgets/buttons.h"
#include "scenes/widgets/text.h"

namespace tinsel {
namespace {

constexpr float kWidestPopup = 490;
constexpr float kPopupMargin = 24;

}  // namespace

Node ScreenCanvas(std::string_view name, int sortingOrder) {
  const Node root = Node(SceneObject::Create(std::string(name))).Layer("UI").OwnCanvas(sortingOrder);
  root.Get<Canvas>().CoverScreen(theme::kScreenHeight);
  return root;
}

Node Backdrop(Node parent, Color color) { return parent.Child("Backdrop").Fill().Paint(color).Touchable(); }

Node Spacer(Node parent, float flex) { return parent.Child("Spacer").Flex(flex); }

// The length is set for both directions, so the same gap works in a row and in a column.
Node Gap(Node parent, float length) { return parent.Child("Gap").Size(length); }

Node TitleBar(Node parent, std::string_view term, Color textColor) {
  const Node bar = parent.Child("TitleBar").DockTop(theme::kBarHeight).Row(theme::kSmallGap, Align::Start);
  bar.Pad({theme::kMargin, 0});
  // The title is inset equally at both sides by the bar's margin, one touch-sized button and a
  // small gap. That keeps it centred on the bar and clear of a button at either end.
  Text(bar, "Title", term, theme::kTitleText.In(textColor))
      .Fill({theme::kMargin + theme::kTouch + theme::kSmallGap, 8});
  return bar;
}

Node BottomSheet(Node parent, std::string_view name, float height) {
  const Node sheet = parent.Child(name).DockBottom(height).Touchable();
  // The paper reaches below the sheet, which hides its lower corners, and ignores any layout that the sheet is given.
  const Node paper = sheet.Child("Paper").Fill({0, 0, 0, -theme::kRadius}).Paint(theme::kCream, theme::kRadius);
  paper.Shadow({theme::kSoftShadow.color, 7, {0, 1}}).Add<LayoutItem>().ignored = true;
  return sheet;
}

Node Card(Node parent, std::string_view name, Color color) {
  return parent.Child(name).Paint(color, theme::kRadius).Shadow(theme::kSoftShadow).Touchable();
}

PopupParts PopupCard(Node parent, std::string_view name) {
  const Node root = parent.Child(name).Fill();
  const Node backdrop = Backdrop(root, theme::kDim);
  const Node card = Card(root, "Card", theme::kCream).Rounded(36).Shadow(theme::kDeepShadow);
  // The popup keeps a margin of 24 on both sides until it reaches its greatest width. A screen 500
  // wide gives 500 - 48 = 452, while one 600 wide would give 552 and is held at 490. The height
  // follows the content.
  card.Width(std::min(kWidestPopup, theme::ScreenWidth() - 2 * kPopupMargin)).FitHeight();
  return {root, backdrop, card.Column(theme::kGap).Pad({28, 36, 28, 28})};
}

Node CloseButton(Node card, std::string_view name) {
  return RoundButton(card, name, Icon::Close).Pin(at::kTopRight, {-14, -22});
}

}  // namespace tinsel
