/*
 * Builds the frame, corner buttons and turn handle that surround a placed text or stamp. The
 * ToolsetBuilder constructor creates the hidden root and stores its Toolset in the object; the
 * button methods then add to that Toolset. DeleteButton and TurnHandle are CornerButton with a
 * fixed corner, icon and tone. Nearly all lengths derive from the handle's side, so the look
 * scales as one.
 */
#include "scenes/overlays/toolset_look.h"

#include "overlays/placed_object.h"
#include "overlays/toolset.h"
#include "scenes/widgets/text.h"

namespace tinsel {
namespace {

// As parts of a handle's side.
constexpr float kLine = 0.035f;
constexpr float kDiscInset = 0.06f;
constexpr float kIcon = 0.56f;
// For a side of 100 the disc is 88 wide, the icon 56, and touches count up to 11 outside the
// button.
constexpr float kReach = 0.11f;

}  // namespace

BoxShadow ToolsetShadow(float handleSide) {
  return {kBlack.WithAlpha(0.35f), handleSide * 0.07f, {0, -handleSide * 0.02f}};
}

ToolsetBuilder::ToolsetBuilder(PlacedObject& object, float handleSide, float margin)
    // On the layer of the interface, so that the canvas leaves its touches alone.
    : object(object), root(Node(object).Child("Toolset").Size(0).Layer("UI").Hidden()), handleSide(handleSide) {
  // Has to be set before any button is made, since CornerButton and TurnHandle write to it.
  object.toolset = root.Add<Toolset>();
  object.toolset->margin = margin;

  // A dark line within a white one shows on any colour.
  const float line = kLine * handleSide;
  // Both rings are centred on the toolset's edge. With a line of 4, the white one spans 5 to
  // either side and the coloured one 2, which leaves 3 of white along both. The halo is made
  // first, to lie underneath.
  root.Child("Halo").Fill(-line * 1.25f).Ring(kWhite.WithAlpha(0.9f), line * 2.5f, line * 4);
  root.Child("Frame").Fill(-line * 0.5f).Ring(kToolsetTone.face, line, line * 3.25f);
}

Node ToolsetBuilder::CornerButton(std::string_view name, Vec2 corner, Icon icon, theme::Tone tone) const {
  const Node button = root.Child(name).Size(handleSide).Pressable(0.9f).Touchable(kReach * handleSide);
  // Both anchors lie on the corner, so the button follows it when the toolset changes size and
  // keeps its own size.
  button.GetTransform().SetAnchors(corner, corner);
  const Node disc = button.Child("Disc").Fill(kDiscInset * handleSide).Disc(tone.face);
  disc.Border(kWhite, kLine * handleSide).Shadow(ToolsetShadow(handleSide));
  IconGlyph(disc, icon, tone.content, kIcon * handleSide);
  object.toolset->ToolsetHandles.push_back(button);
  return button;
}

Node ToolsetBuilder::DeleteButton(std::string_view name) const {
  return CornerButton(name, at::kTopLeft, Icon::Delete, theme::kAccent);
}

Node ToolsetBuilder::TurnHandle(std::string_view name) const {
  const Node handle = CornerButton(name, at::kBottomRight, Icon::Resize, theme::kPrize);
  handle.Find("Icon").Rotate(90);
  object.toolset->turnHandle = handle;
  return handle.OnPress(object, &PlacedObject::OnClickRotateResizeHandle)
      .OnRelease(object, &PlacedObject::OnReleaseRotateResizeHandle);
}

}  // namespace tinsel
