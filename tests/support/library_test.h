#pragma once

#include "library/category_model.h"
#include "library/init_coloringpage_index.h"
#include "library/tiles/library_view.h"
#include "library/tiles/tile.h"
#include "platform/gfx/sprite.h"
#include "platform/ui/label.h"
#include "startup/page_ids.h"
#include "support/saving_test.h"

namespace tinsel {

/// For journeys through the overview, the grids and the gallery.
class LibraryTest : public SavingTest {
 protected:
  using Names = std::vector<std::string>;

  static InitColoringpageIndex& Library() { return *InitColoringpageIndex::instance(); }
  static ColoringPagePtr Page(const std::string& name) { return Library().GetColoringPageByName(name); }

  /// The tiles that are shown in or below `panel`, in order.
  static Names TilesIn(SceneObject& panel) {
    Names names;
    for (const Tile* tile : panel.GetAllInChildren<Tile>()) names.push_back(tile->Object().Name());
    return names;
  }
  static Names Overview() { return TilesIn(Library().view->overviewLayout->Object()); }
  static Names OpenGrid() { return TilesIn(*Library().CurrentCategory()->CategoryContainer); }
  static Tile& TileOf(const std::string& name) { return *Page(name)->UIInstances.back()->Get<Tile>(); }

  void TapAll(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) Tap(name);
    driver->Wait(1);
  }

  /// Taps a button on the tile of a page.
  void TapOn(const std::string& page, std::string_view button) {
    for (const ControlInfo& control : driver->Controls()) {
      if (control.name == button && control.object->GetTransform().IsWithin(TileOf(page).GetTransform())) {
        return driver->Tap(control.visibleRect.Center());
      }
    }
    FAIL() << page << " has no button " << button;
  }
};

}  // namespace tinsel
