/*
 * Equips the tools' node with what filling needs: counting of areas, gradient textures, materials,
 * the eye dropper and the drawer itself. The magnifier and the fill objects are handed over as
 * functions that build them under a given root.
 */
#include "scenes/canvas/fill_tool.h"

#include "canvas/area_counter.h"
#include "canvas/eye_dropper.h"
#include "canvas/eye_dropper_view.h"
#include "canvas/fill/fill_renderer.h"
#include "canvas/fill_area.h"
#include "canvas/fill_drawer.h"
#include "canvas/fill_gradient_pattern_base_textures.h"
#include "canvas/fill_material_factory.h"
#include "platform/gfx/material.h"
#include "scenes/draw_order.h"
#include "scenes/widgets.h"

namespace tinsel {
namespace {

/// Over everything else on the colouring screen.
constexpr int kMagnifierOrder = order::kEffects - 1;

void BuildFillObject(Node root, MaterialPtr liveMaterial) {
  auto& area = root.Add<fillArea>();
  // Moving the pointer is fine, as the parameter is this call's own copy.
  area.liveMaterial = std::move(liveMaterial);
  // The second renderer starts hidden, so at first only one of the two shows.
  area.renderers = {root.Child("fillObject1").Add<FillRenderer>(),
                    root.Child("fillObject2").Hidden().Add<FillRenderer>()};
}

/// A bubble that floats clear of the finger, which is at the root, and points down at it.
void BuildMagnifier(Node root) {
  // The bubble's lower edge is 44 above the root. The tip, a square of 26 turned by 45 degrees,
  // sits about 8.7 below that edge, so that a corner of it points down.
  constexpr float kBubble = 92, kRim = 10, kLift = 44, kTip = 26;
  root.Size(0).Pin(at::kCenter).Hidden();
  const Node bubble = root.Child("Bubble").Size(kBubble).Pin(at::kBottom, {0, kLift});
  bubble.Child("Tip").Size(kTip).Pin(at::kBottom, {0, -kTip / 3}).Paint(theme::kInk, 4).Rotate(45);
  bubble.Child("Edge").Inset({-3, -3}).Disc(theme::kInk).Shadow(theme::kSoftShadow);

  auto& view = root.Add<EyeDropperView>();
  view.background = bubble.Child("Background").Disc(kWhite);
  // An inset of 10 on each side leaves a disc of 72 within the bubble of 92.
  view.colorIndicator = bubble.Child("Color").Inset({kRim, kRim}).Disc(kWhite);
}

}  // namespace

FillDrawer& BuildFillTool(Node managers, Node fills) {
  managers.Add<AreaCounter>();
  managers.Add<FillGradientPatternBaseTextures>();

  auto& factory = managers.Add<FillMaterialFactory>();
  factory.baseGradientMaterial = Material::Create("Fill/Gradient");
  factory.baseBevelMaterial = Material::Create("Fill/Bevel");
  factory.baseOutlineMaterial = Material::Create("Fill/Outline");
  factory.baseAnimationMaterial = Material::Create("Fill/Reveal");

  auto& dropper = managers.Add<EyeDropper>();
  dropper.eyeViewParent = ScreenCanvas("EyeDropper", kMagnifierOrder);
  dropper.eyeViewTemplate = BuildMagnifier;

  auto& drawer = managers.Add<FillDrawer>();
  drawer.parentTransform = fills;
  // The material is created once, with the lambda, so all fill objects built by this template
  // receive the same one.
  drawer.fillObjectTemplate = [live = Material::Create("Fill/Live")](Node root) { BuildFillObject(root, live); };
  return drawer;
}

}  // namespace tinsel
