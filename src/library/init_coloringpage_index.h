#pragma once

#include <string_view>

#include "foundation/singleton.h"
#include "library/catalogue/catalogue.h"
#include "library/coloring_page_model.h"
#include "screens/screen_type.h"

namespace tinsel {

class LibraryView;

/// The front of the page library: it builds the catalogue before the first frame, keeps it up to date, and leads the
/// way through categories and gallery. The rules are in catalogue/, and the tiles are made by its `LibraryView`.
class InitColoringpageIndex : public Singleton<InitColoringpageIndex>, public Catalogue {
 public:
  static Ref<InitColoringpageIndex> instance() { return Instance(); }

  static constexpr int DAILY_PAGES_NEW_FOR_X_DAYS = 1;
  static constexpr int PAGES_NEW_FOR_X_DAYS = 5;

  /// The width of every thumbnail, in pixels.
  static int ThumbnailSize();

  Event<> OnInitialisationFinished, OnGotoIndex, OnCategoryOpened;

  Ref<LibraryView> view;
  /// The picture of the own designs while there are none.
  SpritePtr myDesignIcon;
  /// For tiles that show line art, and for those that show coloured work.
  MaterialPtr ThumbnailClearMaterial, ThumbnailColoredMaterial;
  bool BetaShowColoringNameAsTitle = false;
  /// The page whose tile was last tapped, shared or printed.
  ColoringPagePtr CurrentActiveThumbnail;

  // Categories

  int CountColoringPagesInCategory(const CategoryModel* category, bool onlyVisibleColoringPages) const;
  /// The share of its visible pages that have a saved version, from 0 to 100.
  float GetPercentageUserFinishedCategory(const CategoryModel* category) const;
  /// Without `reload`, only where that page has changed.
  void SetThumbnailOfAllNormalCategoriesToFirstVisibleColoringPage(bool reload);
  void SetAndUpdateThumbnailOfCategoryToFirstColorpageInCategory(ColoringPageCategoryType type);
  /// Shrinks the picture in place.
  static void SetCategoryThumbnail(CategoryModel& category, const TexturePtr& picture);

  // The user's own work, in init_coloringpage_index_works.cpp

  /// Null when it is listed already.
  ColoringPagePtr AddSavedColoringPageToIndex(std::string_view fullPath);
  ColoringPagePtr AddCreatedMandalaToIndex(std::string_view fullPath);
  /// After a save: the work now stands for the page that it was made from.
  void SetSavedColoringPageAsThumbnail(const ColoringPagePtr& savedColoringPage, const TexturePtr& newThumb);
  /// Deletes its files, with a line that says why, and takes it out of the gallery.
  void DeleteSavedDrawingFromGallery(ColoringPagePtr work, std::string_view why);
  /// Takes it out of the gallery and leaves its files alone: for a work that was found to have none.
  void RemoveSavedDrawingFromGallery(ColoringPagePtr work);
  void LoadOwnCreatedMandalasIntoIndex();
  void RemoveCreatedMandalaFromGallery(ColoringPagePtr mandala);

  /// These two are not in the index, so a save may rename them.
  ColoringPagePtr CopyCleanColoringPageForSaving(const ColoringPageModel& page) const;
  ColoringPagePtr CreateNewClearEmptyColoringSheet() const;
  ColoringPagePtr GetRandomCleanColoringPage(ColoringPageCategoryType type) const;

  // Navigation, in init_coloringpage_index_navigation.cpp

  CategoryModel* CurrentCategory() const { return currentCategory; }
  bool IsCategoryOpen() const { return currentCategory; }
  void OpenCategory(CategoryModel* category);
  void GoToCategoryOverview();
  void PressBackButton();
  /// Destroys its grid, which is built again when it is next opened.
  void RemoveThumbnailsOfCategory(CategoryModel* category);
  void PopulateAndOpenPopupSavedOrNewColoringPagesSelection(const ColoringPagePtr& page);
  /// A tile in its grid that leads to the mandala creator.
  void AddCreateMyDesignButtonToCategory(CategoryModel& category);

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void CreateAllSpecialCategories();
  void SortByScenarios();
  void SetValuesAfterRemoteSettingsRetrieval();
  void CheckForANewDailyPage();
  void CheckAndSetAllBatchedColoringPages();
  void SetVisibilityOfTheNewCategory();
  /// Shows the category, with its first page as its picture, unless it is empty or switched off.
  void ShowWithFirstPage(ColoringPageCategoryType type);

  void LoadAndUpdateSavedColoringPagesToIndex();
  void ReplaceThumbnailsBySavedColoringPagesThumbnails();
  void SetLayoutOwnDesignCategoryThumb() { ShowWithFirstPage(ColoringPageCategoryType::OwnDesign); }
  void UpdateCategoriesOfBorrowedPages();

  void SubscribeNavigation();
  void tryEnableMyWorkEmptyText(bool tryToEnable, float delay);
  Routine RemoveCategoryInScene(CategoryModel* category, float seconds);
  Routine RemoveAllThumbnails();

  CategoryModel* currentCategory = nullptr;
};

}  // namespace tinsel
