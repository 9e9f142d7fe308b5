#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "library/coloring_page_types.h"
#include "library/fwd.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

class SceneObject;

/// What the tiles of a page have to do.
enum class DataObjectChange {
  UI,                ///< Refresh the badge and the title.
  Update,            ///< Show the new thumbnail.
  MoveToTopOfPage,   ///< Go to the top of the grid.
  ReloadOnNextView,  ///< Ask for the thumbnail again when next shown.
};

/// One page of the library, or one saved work. Always made as a `ColoringPagePtr`.
class ColoringPageModel : public std::enable_shared_from_this<ColoringPageModel> {
 public:
  ColoringPageModel(std::string name, CategoryModel* category, ColoringPageTypes type);

  Event<DataObjectChange> OnColoringPageDataChanged;

  /// The page id; for saved work the name of its files.
  std::string Name;
  /// The saved work whose picture stands for this page, if any.
  ColoringPagePtr SavedColoringPageThumbnail;
  /// Owned by the catalogue.
  CategoryModel* Category;
  ColoringPageTypes ColoringPageType;
  /// The tiles that show it.
  std::vector<Ref<SceneObject>> UIInstances;
  bool PopularPage = false;

  /// A special tile runs an action in place of opening a page.
  bool IsSpecialIcon = false;
  std::function<void()> OnClickActionSpecialIcon;
  std::string SpecialIconTitle;
  float YOffsetThumbail = 0;

  /// A blank sheet, saved or not.
  bool IsClearColoringPage() const;
  bool IsNormalColoringPage() const { return !IsClearColoringPage(); }
  bool IsSavedDrawing() const;
  bool IsMysteryDrawing() const;
  bool IsCreatedMandala() const;

  /// `kMinDateTime` until it is set.
  DateTime ReleaseTime() const { return releaseTime; }
  void SetReleaseTime(DateTime time);
  bool IsNew() const;

  /// What `GetAutoVisiblityStatus` answered when it was last applied.
  bool IsVisible() const { return isVisible; }
  /// Whether the page has been released by now. The user's own work always has.
  bool GetAutoVisiblityStatus() const;
  /// Applies that to the page and its tiles.
  void SetAutoVisibilityStatus();
  void AddLinkedUIInstance(SceneObject& tile);

  /// None until it is loaded. Setting none makes the tiles load it again.
  const SpritePtr& Thumbnail() const { return thumbnail; }
  void SetThumbnail(SpritePtr sprite);
  /// What it holds now; without a thumbnail it joins the loader's queue.
  SpritePtr GetThumbnailBatched();
  void LoadThumbnailBatched(bool prio);
  SpritePtr GetThumbnailImmediately(bool reload);

  void MoveToTopOfPage() const { OnColoringPageDataChanged(DataObjectChange::MoveToTopOfPage); }

 private:
  bool IsIn(ColoringPageCategoryType category) const;

  SpritePtr thumbnail;
  bool isVisible = true;
  DateTime releaseTime = kMinDateTime;
};

}  // namespace tinsel
