#pragma once

#include <functional>

#include "library/catalogue/catalogue.h"
#include "platform/scene/scene_object.h"

namespace tinsel {

class CategoryOverviewPanel;
class CategoryPanel;
class Label;
class ScrollView;

/// What a page's tile needs room for under its picture.
enum class TileFooter { None, Title, Buttons, FreshStart };

/// Makes, shows and destroys the library's grids and tiles, as the catalogue tells it to.
class LibraryView : public Component {
 public:
  using FooterTemplate = std::function<void(SceneObject& root, TileFooter footer)>;

  Template categoryTileTemplate;
  FooterTemplate pageTileTemplate, categoryPanelTemplate;
  Ref<CategoryOverviewPanel> overviewPanel;
  Ref<Transform> overviewLayout, panelContainer;
  Ref<Label> title;
  Ref<SceneObject> categoryBackButton, emptyText;
  /// In the popup that offers a page's saved versions beside a new start.
  Ref<ScrollView> subSelection;

  void AddCategoryToCategoryOverviewLayoutPanel(CategoryModel& category);
  SceneObject& AddColoringPageToOverviewPanel(const ColoringPagePtr& page);

  /// Builds the category's grid if it has none. Pages that it lacks get their tiles at the top, in the order given.
  void AddMissingColoringPagesToCategoryContainer(CategoryModel& category, const PageList& pages);
  /// Whether the category's grid makes tiles only for the rows near the view, which then ask for their pictures.
  static bool ShowsOnlyRowsInView(const CategoryModel& category);
  /// Takes a page that has left the catalogue out of its category's grid.
  void RemoveFromGrid(const ColoringPageModel& page);
  SceneObject& AddColoringPageToCategoryContainer(CategoryModel& category, const ColoringPagePtr& page);
  void DestroyGrid(CategoryModel& category);

  void ShowOverview();
  void ShowGrid(const CategoryModel& category);
  /// These two do nothing for a category without a grid.
  void SlideOut(const CategoryModel& category);
  void SetScrollRectToTop(const CategoryModel& category);
  /// Overrules a change that is still waiting.
  void ShowEmptyText(bool show, float delay);

  void SetupSubSelectionContainer(const ColoringPagePtr& page, const PageList& works);
  void CleanSubSelectionContainer();

 private:
  CategoryPanel& CreateCategoryContainerFromTemplate(CategoryModel& category);
  SceneObject& NewTile(TileFooter footer, Transform& parent);
  SceneObject& AddLinkedTile(const ColoringPagePtr& page, TileFooter footer, Transform& parent, bool loadAtOnce);
  void ShowHeading(const std::string& term, bool isCategory);

  RoutineHandle emptyTextChange;
};

}  // namespace tinsel
