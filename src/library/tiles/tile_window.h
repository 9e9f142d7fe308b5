#pragma once

#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "library/catalogue/catalogue.h"
#include "platform/scene/component.h"

namespace tinsel {

class ColoringPageThumbnail;
class GridLayout;
class ScrollView;

/// Holds tiles only for the rows of a grid that are in view or about to be, and hands them on to other pages as the
/// grid scrolls, so that a grid of any length costs about what one screen of it does. It lies on the grid, which keeps
/// the length of all the pages.
class TileWindow : public Component {
 public:
  /// A new tile in the grid.
  std::function<ColoringPageThumbnail&(Transform& grid)> newTile;
  Ref<ScrollView> view;

  /// In the order of the grid.
  const PageList& Pages() const { return pages; }
  bool Has(const ColoringPageModel& page) const { return listed.contains(&page); }
  /// Puts the pages that it lacks in front of the others, in the order given.
  void AddAtTop(const PageList& added);
  void MoveToTop(const ColoringPageModel& page);
  void Remove(const ColoringPageModel& page);

  /// Whether every page of the rows near the view has its tile, as of the last frame.
  bool IsFilled() const { return isFilled; }

  /// The window of the grid that `tile` lies in, if it has one.
  static TileWindow* Of(const Transform& tile);

 protected:
  void LateUpdate() override;

 private:
  /// The first page and the end of the pages that have tiles now.
  std::pair<std::size_t, std::size_t> Wanted() const;
  void Release(const ColoringPageModel& page);
  void Show(std::size_t first, std::size_t end);

  PageList pages;
  std::unordered_set<const ColoringPageModel*> listed;
  std::unordered_map<const ColoringPageModel*, Ref<SceneObject>> shown;
  std::vector<Ref<SceneObject>> spare;
  std::uint64_t checkedAt = 0;
  bool isFilled = false;
};

}  // namespace tinsel
