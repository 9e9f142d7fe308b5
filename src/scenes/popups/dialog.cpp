/*
 * Builds popup cards and connects the managed ones to the Animator on `scene.popups`.
 * `PopupOfKind` adds the screen component, builds the card through `Dialog`, and listens to a bool
 * named after the popup's type; when that bool changes, `Animate` fades and scales the card.
 * Buttons never hide a card themselves: `Closes` asks the `PopupManager`. The Animator must
 * therefore be on `scene.popups` before a managed or promotion popup is built.
 */
#include "scenes/popups/dialog.h"

#include "engagement/promo_popup_screen.h"
#include "platform/scene/animator.h"
#include "platform/scene/tweens.h"
#include "scenes/main_scene.h"
#include "screens/popup_manager.h"

namespace tinsel {
namespace {

constexpr float kEmblemSize = 92;
constexpr float kFadeSeconds = 0.15f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kSmallScale = 0.85f;

// Both tweens run towards a target from the present values, so a popup that is reopened halfway
// through closing carries on from where it is.
void Animate(const PopupParts& popup, bool open) {
  SceneObject& body = popup.root.Object();
  Transform& card = popup.card.GetTransform();
  auto& group = popup.root.Get<CanvasGroup>();
  const auto fade = [&group](float alpha) {
    return TweenValue(
        group, [&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(value); }, alpha,
        kFadeSeconds);
  };

  // Earlier tweens go first; otherwise a running fade-out would work against the new fade-in and
  // switch the body off at its end.
  Tween::KillAllOf(group);
  Tween::KillAllOf(card);
  // Changes at once, not after the fade, so a closing card takes no more taps during its last 0.15
  // seconds.
  group.blocksRaycasts = open;
  if (open) {
    body.SetActive(true);
    fade(1);
    TweenScale(card, 1, kGrowSeconds).SetEase(Ease::OutBack);
  } else {
    // The body stays active until the fade ends, since an inactive object would vanish at once.
    fade(0).OnComplete([&body] { body.SetActive(false); });
    // Shrinking uses the fade's duration, not `kGrowSeconds`, so that it is finished when the body
    // is switched off.
    TweenScale(card, kSmallScale, kFadeSeconds);
  }
}

template <class Kind>
PopupParts PopupOfKind(const MainScene& scene, PopupType type, const Heading& heading) {
  // `PopupContent` puts together the same name to find the popup again, so the two must change
  // together.
  Node holder = scene.popups.Child(std::string(NameOf(type)) + "Popup");
  PopupScreen& screen = holder.Add<Kind>();
  screen.Type = type;
  screen.TriggerName = NameOf(type);

  const PopupParts popup = Dialog(holder, "Body", heading);
  // Alpha and scale start at the values where closing ends, so the first opening looks like later
  // ones.
  popup.root.Alpha(0);
  popup.card.Scale(kSmallScale);
  Closes(CloseButton(popup.card), type);
  // The animator lies above the popup, so the popup lasts as long as it does.
  scene.popups.Get<Animator>().OnBool(screen.TriggerName, [popup](bool open) { Animate(popup, open); });
  return popup;
}

}  // namespace

PopupParts Dialog(Node parent, std::string_view name, const Heading& heading) {
  const PopupParts popup = PopupCard(parent, name);
  popup.root.Hidden();
  if (heading.icon != Icon::None) {
    Node emblem = popup.card.Child("Emblem").Size(kEmblemSize).Disc(heading.tone.face);
    IconGlyph(emblem, heading.icon, heading.tone.content, kEmblemSize * 0.58f);
  }
  // An empty term creates no child, which leaves callers free to add a "Title" or "Text" of their
  // own further down the card.
  if (!heading.titleTerm.empty()) Text(popup.card, "Title", heading.titleTerm, theme::kTitleText);
  if (!heading.textTerm.empty()) Text(popup.card, "Text", heading.textTerm, theme::kBodyText);
  return popup;
}

PopupParts ManagedPopup(const MainScene& scene, PopupType type, const Heading& heading) {
  return PopupOfKind<PopupScreen>(scene, type, heading);
}

PopupParts PromoPopup(const MainScene& scene, PopupType type, const Heading& heading) {
  return PopupOfKind<PromoPopupScreen>(scene, type, heading);
}

Node Closes(Node button, PopupType type) {
  return button.OnClick([type] { PopupManager::Instance()->ClosePopup(type); });
}

YesNoButtons YesNo(Node card, Icon yesIcon, theme::Tone yesTone) {
  Node row = card.Child("Answers").Row(theme::kGap).Pad({0, theme::kSmallGap, 0, 0});
  // "No" is created first and so comes first in the row, although the result lists `yes` first.
  Node no = PillButton(row, "No", Icon::Close, "Button_no", theme::kQuiet).Flex();
  return {PillButton(row, "Yes", yesIcon, "Button_yes", yesTone).Flex(), no};
}

Node ContentColumn(Node card) { return card.Child("Content").Column(theme::kGap); }

}  // namespace tinsel
