#pragma once

#include <string>

#include "library/coloring_page_model.h"
#include "library/tiles/tile.h"

namespace tinsel {

class Label;

/// The tile of a page or a saved work: a tap starts colouring it, or first offers its saved versions.
class ColoringPageThumbnail : public Tile {
 public:
  Ref<Label> titleText;
  Ref<SceneObject> deleteShareButton, deleteButtonForCreatedMandala, printButton;

  /// The picture comes through the loader's queue, or else as soon as the tile is in view.
  void Initialize(ColoringPagePtr coloringPageData, bool immediateDownload);
  /// A bare tile that keeps the given picture.
  void InitializeManual(ColoringPagePtr coloringPageData, SpritePtr customThumbnail, bool forceCreateNewPage);
  /// Behind any category tiles.
  void SetThumbnailToTopOfPage();
  /// Lets go of the page, and of its picture, until the next `Initialize`.
  void Vacate();

  void OnClick();
  void BtnDeleteDrawing();
  void BtnDeleteCreatedMandala();
  void BtnShareDrawing();
  void BtnPrintDrawing();
  static void PutTextToClipboard(const Label& text);

 private:
  void LateUpdate() override;
  void Refresh() override;
  void OnDestroy() override;
  void TakePage(ColoringPagePtr newPage);
  /// Fits the picture to the tile: a coloured one whole.
  void ShowsWholePicture(bool isColoured);
  void LetGoOfPage();
  void OnPageChanged(DataObjectChange dataObjectChange);
  void ShowPagePicture(SpritePtr sprite);
  void ShowBadgeAndTitle();
  void ShowButtons();

  ColoringPagePtr page;
  bool userClickedAtThisColoringPage = false;
  bool reloadThumb = false;
  bool forceOpenCreateNewColoringPage = false;
};

}  // namespace tinsel
