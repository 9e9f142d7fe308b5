#pragma once

#include <string>

#include "canvas/current_drawin_save_data_class.h"
#include "library/fwd.h"
#include "platform/core/geometry.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

class Transform;

/// The drawing in progress. Canvas pixel (x, y) has the index x + y * width, with row 0 at the bottom.
class CurrentDrawingModel {
 public:
  /// Saved work itself, or a copy of a library page. The creator's drawing has none.
  ColoringPagePtr ColoringPage;
  CurrentDrawinSaveDataClass CurrentDrawinSaveData;

  /// Where the canvas lies when fully zoomed out.
  Corners DrawingWorldSpaceCornersZoomedOut{};
  Corners DrawingScreenSpaceCornersZoomedOut{};
  /// The size of a library page's picture, which lies centred in the canvas.
  Vec2i ColoringPageSizeInt{0, 0};

  /// The last captures: the fill layer alone, and the whole picture.
  TexturePtr ScreenshotCleanColoring;
  TexturePtr ScreenshotFullColoring;
  /// The saved work's path without suffix.
  std::string FullPathFilename;
  /// Set by `DrawerMain::MarkSaved`.
  bool SavedSinceOpened = false;
  /// Its work was first written during this visit: the page had none before.
  bool IsWorkOfThisVisit = false;
  /// Its page is still to be loaded, or could not be. A save would put an empty canvas in the place of the work.
  bool IsIncomplete = false;

  /// The canvas in pixels.
  Vec2 DrawingSize() const { return drawingSize; }
  Vec2i DrawingSizeInt() const { return Vec2i(drawingSize); }
  void SetCurrentDrawingSize(Vec2 size);
  void SaveDrawingCorners(const Transform& page);

 private:
  Vec2 drawingSize{0, 0};
};

}  // namespace tinsel
