#pragma once

#include <fmt/core.h>

#include "platform/storage/preferences.h"
#include "scenes/node.h"
#include "support/saving_test.h"

namespace tinsel {

/// For journeys through the colouring interface, on the page "grid" and without adverts.
class ColouringTest : public SavingTest {
 protected:
  explicit ColouringTest(std::string layout = "UI2021") : layout(std::move(layout)) {
    ConfigureRemote(fmt::format(
        R"({{"ui_version_for_coloring": "{}", "interstitial_mode_new": "none", "inapp_review_enablefromsession": -1}})",
        this->layout));
  }

  /// Taps the controls in turn, and lets each come to rest.
  void Press(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      Tap(name);
      driver->Wait(0.6);
    }
  }

  void ChooseTool(std::string_view name) {
    if (layout == "UI2020") Press({"ToolsMenu"});
    Press({name});
  }

  /// Taps a cell of the page, and answers what its middle shows then.
  Color32 Paint(int column, int row) {
    TapCanvas(*driver, Cell(column, row));
    return ColorOnScreenAt(Cell(column, row));
  }

  /// A part of the interface, whether shown or not.
  Node Part(std::string_view name) const { return Node(*FindObject("GUI" + layout.substr(2))).Find(name); }

  /// The names of the colour buttons below `part` that wear their mark.
  std::vector<std::string> Marked(std::string_view part) const {
    std::vector<std::string> names;
    for (const Button* button : Part(part).Object().GetAllInChildren<Button>()) {
      const Transform* mark = button->GetTransform().FindChild("Selected");
      if (mark && mark->Object().ActiveSelf()) names.push_back(button->Object().Name());
    }
    return names;
  }

  /// The swatches of the history, from left to right.
  std::vector<Rect> Swatches() const {
    std::vector<Rect> places;
    for (const ControlInfo& control : driver->Controls()) {
      if (control.name == "Swatch") places.push_back(control.rect);
    }
    std::ranges::sort(places, {}, &Rect::x);
    return places;
  }

  static Color32 Rgb(std::uint32_t rgb) { return Color::Hex(rgb).ToColor32(); }

  const std::string layout;
};

/// The same, once for each layout.
class BothLayoutsTest : public ColouringTest, public testing::WithParamInterface<const char*> {
 protected:
  BothLayoutsTest() : ColouringTest(GetParam()) {}
};

}  // namespace tinsel
