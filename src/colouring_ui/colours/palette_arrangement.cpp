/*
 * Translates the name of a colour method into two switches, and decides which palettes of a group
 * are shown, in what order, and which is the default. A palette's active state doubles as the note
 * that it has been placed, so arranging comes before marking the default.
 */
#include "colouring_ui/colours/palette_arrangement.h"

#include "colouring_ui/colours/primary_color_model.h"
#include "foundation/text_tools.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace tinsel {
namespace {

constexpr int kPalettesShown = 8;
// Counted from 0.
constexpr int kFallbackDefault = 4;

PrimaryColorModel* FindPalette(const Transform& group, std::string_view name) {
  const Transform* child = group.FindChild(name);
  return child ? child->Object().Get<PrimaryColorModel>() : nullptr;
}

}  // namespace

std::optional<ColorSelectMethod> ColorSelectMethod::Named(std::string_view name) {
  if (name == "PaletteOnly") return ColorSelectMethod{.palettesFirst = true, .canSwitch = false};
  if (name == "PaletteRainbow") return ColorSelectMethod{.palettesFirst = true, .canSwitch = true};
  if (name == "RainbowPalette") return ColorSelectMethod{.palettesFirst = false, .canSwitch = true};
  if (name == "RainbowOnly") return ColorSelectMethod{.palettesFirst = false, .canSwitch = false};
  // Empty for an unknown name, so the caller chooses the fallback.
  return std::nullopt;
}

void ArrangePalettes(Transform& group, std::string_view order) {
  const auto palettes = group.Object().GetAllInChildren<PrimaryColorModel>(true);
  // With all of them hidden first, an active palette below is one that has been placed in this
  // call.
  for (PrimaryColorModel* palette : palettes) palette->Object().SetActive(false);

  int shown = 0;
  const auto place = [&](PrimaryColorModel* palette) {
    // Skips unknown names, repeats, and whatever comes after the eighth. The order "a,b,a" places
    // two known palettes, and the second loop fills up to six more.
    if (!palette || palette->Object().ActiveSelf() || shown == kPalettesShown) return;
    palette->Object().SetActive(true);
    // Each one moves to the end, so the palettes finally stand in the order in which they were
    // placed.
    palette->GetTransform().SetAsLastSibling();
    ++shown;
  };
  for (const std::string& name : Split(order, ',')) place(FindPalette(group, name));
  for (PrimaryColorModel* palette : palettes) {
    if (shown == kPalettesShown) break;
    Log::Info("palettebutton : {} {}", palette->Object().Name(), TrueOrFalse(palette->Object().ActiveSelf()));
    place(palette);
  }
}

void MarkDefaultPalette(Transform& group, std::string_view name) {
  PrimaryColorModel* palette = FindPalette(group, name);
  if (!palette || !palette->Object().ActiveSelf()) {
    // ArrangePalettes moves children about, so which one is fifth depends on its having run. The
    // group needs at least five children, with a palette model on the fifth.
    palette = group.Child(kFallbackDefault).Object().Get<PrimaryColorModel>();
  }
  palette->isDefault = true;
}

}  // namespace tinsel
