/*
 * Builds the share buttons from one table that gives each method its icon, colour and caption.
 * ShareTarget looks a method up there and makes a single button, which callers can place one by
 * one. AllShareTargets walks the whole table instead, and collects the buttons by method.
 */
#include "scenes/finishing/share_targets.h"

#include <algorithm>

#include "scenes/widgets.h"

namespace tinsel {
namespace {

constexpr float kRowHeight = 112;
constexpr float kCaptionHeight = 36;

struct TargetLook {
  SharingMethod method;
  Icon icon;
  Color color;
  /// An app's name, which is the same in every language, or else a term.
  std::string_view caption;
};

constexpr TargetLook Messenger(SharingMethod method, std::string_view name) {
  return {method, Icon::Chat, theme::kLeaf, name};
}

constexpr TargetLook Network(SharingMethod method, std::string_view name) {
  return {method, Icon::People, theme::kSky, name};
}

using enum SharingMethod;

// AllShareTargets adds its buttons in this order, so it is also their order in the row.
constexpr TargetLook kTargets[] = {
    Messenger(Whatsapp, "WhatsApp"),
    Messenger(FacebookMessenger, "Messenger"),
    Messenger(Telegram, "Telegram"),
    Messenger(Signal, "Signal"),
    Messenger(Line, "LINE"),
    Messenger(WeChat, "WeChat"),
    Network(Facebook, "Facebook"),
    Network(Instagram, "Instagram"),
    Network(Twitter, "Twitter"),
    Network(Snapchat, "Snapchat"),
    Network(Pinterest, "Pinterest"),
    Network(VKontakte, "VK"),
    {Email, Icon::Mail, theme::kBerry, "Sharing_email"},
    {Print, Icon::Print, theme::kInk, "Sharing_print"},
    {Puzzle, Icon::Puzzle, theme::kAmber, "Sharing_puzzle"},
};

}  // namespace

Node ShareTargetRow(Node column) { return column.Child("Targets").Height(kRowHeight).Row(); }

Node ShareTarget(Node row, SharingMethod method) {
  // The method must have an entry in kTargets, because the result is used without a check for the
  // end. `General` has none and gets its button from GeneralShareButton.
  const TargetLook& look = *std::ranges::find(kTargets, method, &TargetLook::method);
  Node button = row.Child("Share" + std::string(NameOf(method))).Flex().Touchable().Pressable();
  Node disc = button.Child("Disc").Size(theme::kTouch).Pin(at::kTop, {0, 6}).Disc(kWhite).Shadow(theme::kSoftShadow);
  IconGlyph(disc, look.icon, look.color);

  // ShareTypeOf has to give `Other` for the targets whose caption is a term, since the rest are
  // written as they stand.
  const auto caption = ShareTypeOf(method) == ShareType::Other ? Text : PlainText;
  caption(button, "Label", look.caption, theme::kSmallText).DockBottom(kCaptionHeight).Inset({2, 0});
  return button;
}

Node GeneralShareButton(Node column) {
  Node button = PillButton(column, "ShareGeneral", Icon::Share, "Button_share");
  // The pill's own icon is looked up before a second one joins it under the same parent.
  // AllShareTargets later finds the two by the names given below.
  Node newIcon = button.Find("Icon");
  Node oldIcon = IconGlyph(newIcon.Parent(), Icon::Send, theme::kAccent.content).Hidden();
  oldIcon.GetTransform().SetAsFirstSibling();
  oldIcon.Object().SetName("OldIcon");
  newIcon.Object().SetName("NewIcon");
  return button;
}

ShareButtons AllShareTargets(Node column) {
  ShareButtons buttons;
  Node row = ShareTargetRow(column);
  for (const TargetLook& look : kTargets) buttons.byMethod[look.method] = ShareTarget(row, look.method).Hidden();

  Node general = GeneralShareButton(column).Hidden();
  // The general button goes into the same map as the others, so code that goes by method reaches
  // it too.
  buttons.byMethod[General] = general;
  buttons.generalShareButton1 = general.Find("OldIcon");
  buttons.generalShareButton2 = general.Find("NewIcon");
  return buttons;
}

}  // namespace tinsel
