#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/singleton.h"
#include "library/coloring_page_types.h"
#include "library/fwd.h"
#include "platform/core/bitmap.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/gfx/fwd.h"
#include "platform/scene/layers.h"
#include "platform/storage/file_batch.h"
#include "screens/screen_type.h"

namespace tinsel {

class CurrentDrawingModel;
class SavingCameraControl;
struct FineCoverage;

/// The front of the user's saved work: it saves the drawing when the canvas is left and when the app is paused or
/// quit, and hands out pages, works, thumbnails and copies to share. docs/saved-work.md describes the files.
class SaveLoad : public Singleton<SaveLoad> {
 public:
  /// After `PostProcessing` the composite is the final picture, which the caller has put into the drawing.
  enum class SaveMode { Normal = 0, PostProcessing = 2 };
  /// Paths in the data folder, and when each was last written.
  using FileDates = std::map<std::string, DateTime>;

  /// (work path, type, thumbnail), last in every save. The files may still be on their way to the disk.
  static inline StaticEvent<std::string, ColoringPageTypes, SpritePtr> OnColoringSaved;

  Ref<SavingCameraControl> savingCamera;
  /// Draws line art onto its thumbnail.
  MaterialPtr CleanColoringThumbBakeMaterial;

  // Names and files

  /// Empty or ending in "/", so that folder + name is a path.
  static std::string GetOriginalFolderBasedOnColoringType(ColoringPageTypes type);
  static ColoringPageTypes GetTypeOfSavedColoringPageByFolder(std::string_view fullPath);
  static std::string RemoveTimestampFromFilename(std::string_view filename);
  /// One entry for each work, under the path that its composite has or would have.
  static FileDates GETSavedDrawingFileNames();
  static FileDates GetCreatedMandalaColoringpageFileNames();
  /// Every file of the work at folder + name, its thumbnail too.
  static void DeleteSavedColoringPage(const std::string& fullPath, std::string_view why);
  static void RemoveAllCachedThumbnails();
  static void RemoveAllThumbnailsOfSavedPages();

  // Saving

  /// Whether the drawing in progress holds something of the user's that is not on disk as it stands. Every save asks
  /// this first: a page that shows nothing of the user's is never written.
  static bool DrawingNeedsSaving();
  /// Takes away, tile and all, the work that the saves of this visit made of a page that had none, such as a pause
  /// makes: for when the user says No to saving it. A work that was there before is left as its last save wrote it.
  /// The page stays a new one, whose next save writes that work again.
  static void DropWorkOfThisVisit();
  /// The same once the page shows nothing of the user's. Every save that finds nothing to write passes here, so every
  /// way off the canvas, every pause and every quit; and so does the frame after each change of the drawing, since a
  /// kill can come after that at any time.
  static void DropWorkOfThisVisitIfItShowsNothing();
  /// Saves the drawing in progress if it needs it: within the call, or behind the wait panel in the next frame.
  /// Dropped while `BusySaving`.
  void SaveTotalDrawing(SaveMode saveMode, bool updateFromSavingCamera, bool showSavingOverlayDuringSavingProcess);
  bool BusySaving() const { return request.has_value(); }
  /// Makes a save that waits behind the panel now. For whoever is about to change the canvas.
  void FinishWaitingSave();
  /// For a quit that the user asks for and that can be held: saves what is open, tries once more each work whose write
  /// failed, and waits for the writer. False when a work is still not on the disk and the user was not yet told so at
  /// a quit: they are told now that it could not be saved, and a quit asked for again goes without it.
  static bool MayQuit();

  // Loading

  /// The line art, from a page id, a page path or a work name; the caller's own texture, or none.
  static TexturePtr GetTextureOfOriginalColoringPage(std::string_view filenameColoringPage, bool doMystery,
                                                     bool doLoadSavedDrawing);
  static TexturePtr GetTextureFromDisk(std::string_view fileName);
  static SpritePtr LoadSpriteOfOriginalColoringPage(const ColoringPageModel& page);
  /// The fill layer of the drawing's work, whose size the drawing takes; none when it can't be read.
  static TexturePtr LoadSavedColoringPage(CurrentDrawingModel& drawing);
  /// The whole picture of the drawing's work as last saved; none when it can't be read. Nothing is deleted.
  static std::optional<Bitmap> LoadSavedComposite(const CurrentDrawingModel& drawing);
  /// Gives the drawing its saved record, if that reads, with the stamps and texts of older saves moved in. False when
  /// the work has a record that does not read.
  static bool LoadDrawingData(CurrentDrawingModel& drawing);

  /// The full path of a fresh JPG of the work, which lasts until the app next resumes; nothing without a composite.
  static std::optional<std::string> CreateAndGetFullPathSharedColoringImage(const ColoringPageModel& coloringPageModel);

  // Captures: the canvas at its own size, whatever the zoom

  /// Takes note of a new canvas.
  void SetSavingTexturesAndRectangles() { SetCanvasSizeAndRectangles(); }
  void SetCanvasSizeAndRectangles();
  /// Puts a new fill layer, a new composite or both into the drawing.
  void GetScreenshotSavingCamera(CurrentDrawingModel& drawing, SaveMode saveMode, bool screenshotCleanImage,
                                 bool screenshotFullImage);
  /// Where the stamps and texts on the canvas lie: their picture alone, transparent elsewhere.
  Bitmap CaptureStampsAndTexts();
  /// Writes the composite of the work on the canvas again, as the canvas shows it now, for a work whose own does not
  /// read. Its tiles are made again.
  void RemakeComposite(CurrentDrawingModel& drawing);
  /// Makes the tiles of the work on the canvas of what the canvas shows, for a work of which no picture is left: that
  /// is what opens of it. Its files stay as they are.
  void RemakeTile(CurrentDrawingModel& drawing);
  /// Renders the fill layer into a texture, which the canvas may be showing. False unless it has the canvas's size.
  bool PersistColoringPageToTexture(Texture& targetTexture, bool includeStampsandTexts);
  /// Makes the creator's drawing a page of the library, or the new picture of the page of that name; none when that
  /// fails. The caller closes the wait panel, which the first of these opens.
  ColoringPagePtr SaveCreatedMandala();
  ColoringPagePtr SaveCreatedMandala(const std::string& naam);
  /// Whether the last design that could not be saved failed for a full disk.
  bool IsDesignOutOfSpace() const { return isDesignOutOfSpace; }
  /// Draws these layers of the creator over the fine coverage from which `SaveCreatedMandala` writes its design, in
  /// `bands` bands of rows from the row `from` on. Answers the row after the last that it drew.
  int DrawCreatedMandala(LayerMask strokes, FineCoverage& design, int from, int bands);

  // Thumbnails

  /// Shrinks `img` in place, caches it and answers it. `done` hears how the write ended.
  TexturePtr SaveImageAsThumbnail(TexturePtr img, int width, std::string_view fileName, bool invertColors,
                                  WriteCallback done = {});
  /// Shrinks the drawing's composite in place into the tile of its work, and answers that with the write that caches
  /// it, which waits until the work's own files are in place.
  std::pair<TexturePtr, FileBatch> MakeThumbnail(CurrentDrawingModel& drawing);
  /// The line art of a page, from the cache or into it; none when it is not to be found.
  SpritePtr LoadOriginalThumbnail(const ColoringPagePtr& coloringPage, int width);
  /// Likewise for a saved work, which is repaired if need be. One beyond repair shows its page, and is deleted unless
  /// its record reads.
  SpritePtr LoadSavedColoringThumbnail(const ColoringPagePtr& coloringPage);
  /// For a work that no longer looks as its tiles show it: they are made again from what can be read, when next shown.
  static void ForgetSavedThumbnail(const ColoringPagePtr& work);
  /// Has its tiles, and that of its page where it stands for that, read their pictures again when next shown.
  static void ShowTilesAgain(const ColoringPagePtr& work);
  /// Tells the user once, when no popup is open, that a picture of theirs did not read and was set aside. Given a term
  /// to tell now in any case, that is told when nothing was set aside.
  static void TellOfSetAsidePictures(std::string_view instead = {});
  /// Gives the page the picture that stands for it, at once.
  SpritePtr LoadThumbnail(const ColoringPagePtr& coloringPage, int thumbSize, bool forced);
  /// Shrinks `img` in place, and answers the write that caches it.
  FileBatch ShrinkIntoThumbnail(const TexturePtr& img, int width, std::string_view fileName, bool invertColors);
  SpritePtr LoadThumbnailCategory(const ColoringPagePtr& coloringPage, int thumbSize, bool loadSavedThumb);
  void LoadThumbmailInBatch(const ColoringPagePtr& coloringPage, bool priorityDownload);
  void StopBatchedDownloads();
  /// A copy with white lines on dark grey.
  static TexturePtr InvertColorsCleanColoringPage(const TexturePtr& image);

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  bool isDesignOutOfSpace = false;
  struct Request {
    bool captures;
    bool showsWaitPanel;
    std::shared_ptr<CurrentDrawingModel> drawing;
  };

  void OnBeforeScreenChange(ScreenType from, ScreenType to);
  /// Whether a touch of the screen holds the thumbnail loader back.
  void SetTouchesDelayThumbnails(bool delay);
  Routine SaveInNextFrame();
  void SaveWhatIsOpen();

  std::optional<Request> request;
  Vec2i canvasSize{0, 0};
};

}  // namespace tinsel
