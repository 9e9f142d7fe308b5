#pragma once

#include <memory>
#include <span>

#include "canvas/line_mask.h"
#include "foundation/singleton.h"
#include "library/fwd.h"
#include "platform/core/event.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

class CurrentDrawingModel;
struct PagePictures;
class StampDrawer;
class TextDrawer;
struct StampSaveObject;
struct TextSaveObject;

/// The colouring session: starts every kind of drawing, loads its page, and holds the drawing in progress.
class Coloring : public Singleton<Coloring> {
 public:
  /// With the page that was asked for. The creator raises neither event, and a new blank sheet only this one.
  static inline StaticEvent<ColoringPagePtr> OnStartNewDrawing;
  /// With the drawing's own page: a frame after the start, but for a saved blank sheet just before it.
  static inline StaticEvent<ColoringPagePtr> OnNewColoringPageFullyLoaded;

  /// The drawing in progress; none before the first. It lives on after the canvas is left.
  static const std::shared_ptr<CurrentDrawingModel>& CurrentDrawing();
  /// Its page, if it has one.
  static ColoringPagePtr CurrentPage();
  /// The canvas pixel under a point of the screen, which may lie outside the canvas; (0, 0) without a drawing.
  static Vec2i getPositionOnCanvasFromScreenPosition(Vec2 screenPosition);

  Ref<StampDrawer> stampDrawer;
  Ref<TextDrawer> textDrawer;

  /// Opens a library page, saved work or a created mandala.
  void StartNormalColoring(ColoringPagePtr coloringPage, bool tryShowInterstitial, bool shouldCheckAlreadyBusy);
  /// A new blank sheet, a random page, and the mandala creator. Each is refused while another drawing is open.
  void ShowClearCanvas();
  void ShowMysteryCanvas();
  void ShowCreatorCanvas();

  /// From the request for a drawing to the end of its opening animation.
  bool BusyLoadingColoringPage() const { return busyLoadingCanvasScreen || busyImportingColoringPage; }

  /// The lines of the page. Empty on a blank sheet and in the creator.
  const LineMask& BoolReadingColor() const { return boolReadingColor; }

  /// Brings the page onto the canvas in the next frame.
  void loadKleurplaat(ColoringPagePtr page);
  /// Builds the line mask and readies the fill tool.
  void ScanForFloodfill();
  /// Makes the saved stamps and texts again, from the back to the front. A record that fails is skipped.
  void AddStampsAndTextsToTheScene(std::span<const TextSaveObject> texts, std::span<const StampSaveObject> stamps);

 protected:
  void Start() override;

 private:
  bool stillBusyWithOtherDrawing();
  /// While a drawing is starting, no touch gets through.
  void SetStarting(bool starting);
  CurrentDrawingModel& PrepareNewDrawing(ColoringPagePtr page);
  Routine OpenPage(ColoringPagePtr page);
  void OpenPageWithLineArt(ColoringPagePtr page);
  bool OpenSavedBlankSheet(const ColoringPagePtr& page);
  /// A new sheet in the place of a work or page that can't be shown, so that nothing drawn takes the place of either.
  void StartBlankSheetInstead();
  /// Says that part of the work could not be read. Tiles of a work that lost its picture show what remains of it.
  static void TellOfDamage(const ColoringPagePtr& work, bool hasLostItsPicture);
  void OpenBlankSheet();
  void OpenMysteryPage();

  // The page loader, in coloring_page_loader.cpp.
  Routine LoadPage(ColoringPagePtr page);
  /// Once the canvas is at rest, a work whose composite does not read has it made again, as long as the canvas still
  /// shows it as it was saved.
  Routine MendCompositeAtRest(std::shared_ptr<CurrentDrawingModel> drawing, bool isAllThatIsLeft);
  bool PlacePage(const ColoringPageModel& page, const PagePictures& pictures);
  void RestoreSavedStampsAndTexts();
  /// Stamps and texts that the record gives back lie over what a fill layer made from the composite held of them: that
  /// is painted over with the colours around it, so that none of them is there twice.
  static void ClearUnderStampsAndTexts(const TexturePtr& fillLayer, const std::vector<std::uint8_t>& lines,
                                       bool wasFramed);
  /// A page of the same kind as the work, not yet saved: what is drawn on it becomes a new work beside the old.
  static ColoringPagePtr PageBeside(const ColoringPageModel& work);

  TexturePtr tempCleanColoringPage;
  LineMask boolReadingColor;
  bool busyLoadingCanvasScreen = false;
  bool busyImportingColoringPage = false;
  int frameForLastAction = -1;
};

}  // namespace tinsel
