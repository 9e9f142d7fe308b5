/*
 * Sets up the tools that place stamps and texts, and defines how each placed object is put
 * together. BuildOverlayTools hands BuildStamp and BuildText to the managers as templates that
 * work on a bare object. Each adds the object's main component, a body that reacts to touch and a
 * toolset from ToolsetBuilder, whose buttons call back into that component. A text also gets a bar
 * of buttons above its toolset.
 */
#include "scenes/overlays/overlay_tools.h"

#include "overlays/stamp_drawer.h"
#include "overlays/stamp_manager.h"
#include "overlays/stamp_object.h"
#include "overlays/text_button_bar.h"
#include "overlays/text_drawer.h"
#include "overlays/text_manager.h"
#include "overlays/text_object.h"
#include "overlays/toolset.h"
#include "platform/scene/application.h"
#include "platform/ui/label.h"
#include "scenes/overlays/stamp_picture.h"
#include "scenes/overlays/toolset_look.h"
#include "scenes/widgets/text.h"

namespace tinsel {
namespace {

constexpr float kStampMargin = 15;    ///< In pixels.
constexpr float kTextMargin = 0.04f;  ///< Of the screen's width.
constexpr float kStampHitAlpha = 0.5f;
constexpr float kSmallestLetters = 0.5f, kLargestLetters = 4000;
constexpr TextMaterial kSelectedLetters{.outlineWidth = 0.035f, .outlineColor = kWhite};

// The text's bar, in sides of a handle.
constexpr float kBarDistance = 1.1f;
constexpr float kBarHeight = 1;
constexpr float kBarPitch = 1.05f;
// The mark of a chosen style is narrower than the pitch, so 1.05 - 0.78 = 0.27 of a side stays
// free between two marks.
constexpr float kBarButton = 0.78f;

// Release makes two calls, in this order, which is why it needs a lambda. That lambda holds a
// plain reference, so it must not run once the object is gone.
Node SelectsOnTouch(Node area, PlacedObject& object) {
  return area.OnPress(object, &PlacedObject::OnTouchObject).OnRelease(object, [&object] {
    object.OnReleaseObjectTouch();
    object.OnPointerUp();
  });
}

void BuildStamp(SceneObject& object) {
  const Node root = object;
  object.SetName("PlacedStamp");
  auto& stamp = root.Add<StampObject>();

  const Node picture = root.Child("StampImage");
  picture.Add<StampPicture>().SetFit(ImageFit::Contain);
  SelectsOnTouch(picture, stamp);
  // A node converts to the kind of reference that the field holds and throws if it lacks that
  // component, so the StampPicture has to be added before these lines.
  stamp.body = picture;
  stamp.stampImage = picture;
  stamp.stampImage->alphaHitThreshold = kStampHitAlpha;

  const auto metrics = ToolsetMetrics::ForThisScreen();
  const ToolsetBuilder toolset(stamp, metrics.handleSide, kStampMargin * metrics.ToolsetScaleDownValue);
  toolset.DeleteButton("StampDelete").OnClick(stamp, &StampObject::DeleteActiveStamp);
  toolset.CornerButton("StampMirror", at::kBottomLeft, Icon::Mirror)
      .OnPress(stamp, &StampObject::OnPointerDownFlipButton)
      .OnRelease(stamp, &StampObject::OnPointerUpFlipButton);
  toolset.TurnHandle("StampTurn");
}

void BuildButtonBar(Node toolset, TextObject& text, float side) {
  // Width(0) ends the stretching, and FitWidth then drops the fixed width so that the row decides.
  // Six buttons of 1.05 sides and a padding of 0.05 at both ends make 6.4 sides, or 640 pixels for
  // a side of 100.
  const Node bar =
      toolset.Child("ButtonBar").Height(kBarHeight * side).Width(0).FitWidth().Row().Pad({0.05f * side, 0});
  bar.Paint(kToolsetTone.face, kFullyRound).Border(kWhite, 0.035f * side).Shadow(ToolsetShadow(side)).Touchable();
  bar.GetTransform().SetAnchors(at::kTop, at::kTop);
  // Pin would lay the bar's top edge on the toolset's. Here the bar's pivot goes 1.1 sides above
  // that edge, whatever width the row comes to.
  bar.GetTransform().SetAnchoredPosition({0, kBarDistance * side});
  auto& buttons = bar.Add<TextButtonBar>();
  buttons.distance = kBarDistance * side;
  text.ButtonsParent = buttons;
  toolset.Get<Toolset>().keptClear = bar;

  const auto button = [&](std::string_view name, Icon icon) {
    const Node node = bar.Child(name).Width(kBarPitch * side).Pressable(0.85f);
    IconGlyph(node, icon, kToolsetTone.content, 0.58f * side);
    return node;
  };
  // Returns the mark, not the button: a disc with the same icon in another colour that lies over
  // the plain icon and starts hidden.
  const auto styleButton = [&](std::string_view name, Icon icon, TextStyle style) {
    // `style` is copied because the handler outlives this call; `text` is the component itself and
    // not a local.
    const Node node = button(name, icon).OnClick(text, [&text, style] { text.SetFontStyleFromButton(style); });
    const Node mark = node.Child("Selected").Size(kBarButton * side).Disc(theme::kPrize.face).Hidden();
    IconGlyph(mark, icon, theme::kPrize.content, 0.58f * side);
    return mark;
  };
  button("TextKeyboard", Icon::Keyboard).OnClick(text, &TextObject::OpenKeyboard);
  button("TextColor", Icon::Palette).OnClick(text, &TextObject::OnClickColorButtonInButtonsBar);
  button("TextFont", Icon::Font).OnClick(text, &TextObject::OnClickFontButtonInButtonsBar);
  buttons.boldButtonActiveSprite = styleButton("Bold", Icon::Bold, TextStyle::Bold);
  buttons.italicButtonActiveSprite = styleButton("Italic", Icon::Italic, TextStyle::Italic);
  buttons.underlineButtonActiveSprite = styleButton("Underline", Icon::Underline, TextStyle::Underline);
}

void BuildText(SceneObject& object) {
  const Node root = object;
  object.SetName("PlacedText");
  auto& text = root.Add<TextObject>();

  const Node letters = root.Child("Letters");
  letters.Add<Label>().SetAutoSize(kSmallestLetters, kLargestLetters);
  text.body = letters;
  text.textField = letters;
  // The area draws nothing, so binding its press gives it a HitArea to catch touches.
  text.raycastCatcher = SelectsOnTouch(root.Child("TextArea").Size(0).Layer("TextArea"), text);

  const auto metrics = ToolsetMetrics::ForThisScreen();
  // The bar and the corner buttons are both measured in this side, so they keep their proportions
  // to each other.
  const float side = metrics.handleSide / metrics.ToolsetScaleDownValue;
  const ToolsetBuilder toolset(text, side, kTextMargin * Screen::Width());
  BuildButtonBar(toolset.Root(), text, side);
  toolset.DeleteButton("TextDelete").OnClick(text, &TextObject::DeleteActiveText);
  toolset.CornerButton("TextDone", at::kTopRight, Icon::Check, theme::kGo)
      .OnClick(text, &TextObject::DeactivateEditMode);
  toolset.CornerButton("TextEdit", at::kBottomLeft, Icon::Edit).OnClick(text, &TextObject::OpenKeyboard);
  toolset.TurnHandle("TextTurn");
}

}  // namespace

// Stamps and texts share one container, so both kinds hang side by side under the same parent.
void BuildOverlayTools(Node tools, Node container) {
  auto& stamps = tools.Add<StampManager>();
  stamps.stampContainerParent = container;
  stamps.stampContainerTemplate = BuildStamp;

  auto& texts = tools.Add<TextManager>();
  texts.textContainerParent = container;
  texts.textContainerTemplate = BuildText;
  texts.latinFonts = Font::Latin();
  texts.nonLatinFont = Font::NonLatin();
  texts.outlineMaterial = kSelectedLetters;

  tools.Add<StampDrawer>();
  tools.Add<TextDrawer>();
}

}  // namespace tinsel
