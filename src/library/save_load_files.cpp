/*
 * Finds, reads and deletes the files behind pages and saved works, for callers that know only
 * SaveLoad. Most methods turn a page into its path and pass that to WorkFiles, the listings or the
 * page pictures. Pictures arrive as bitmaps and become textures through AsTexture, so a picture
 * that could not be read reaches the caller as null. The methods that take a drawing need its
 * ColoringPage to be set.
 */
#include "canvas/current_drawing_model.h"
#include "foundation/kellix_io.h"
#include "library/coloring_page_model.h"
#include "library/save_load.h"
#include "library/saving/page_pictures.h"
#include "library/saving/share_copies.h"
#include "library/saving/work_files.h"
#include "library/saving/work_listing.h"
#include "library/saving/work_names.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/ui/image.h"

namespace tinsel {
namespace {

// Line art with a side below this counts as unusable: 9 by 1024 is refused, 10 by 10 is accepted.
constexpr int kSmallestPageSide = 10;

// Moves the pixels out of the optional instead of copying them; no picture gives a null texture.
TexturePtr AsTexture(std::optional<Bitmap> picture) { return picture ? Texture::Create(*std::move(picture)) : nullptr; }

}  // namespace

std::string SaveLoad::GetOriginalFolderBasedOnColoringType(ColoringPageTypes type) { return FolderOf(type); }

ColoringPageTypes SaveLoad::GetTypeOfSavedColoringPageByFolder(std::string_view fullPath) {
  return TypeOfWorkAt(fullPath);
}

std::string SaveLoad::RemoveTimestampFromFilename(std::string_view filename) { return WithoutSaveStamp(filename); }

SaveLoad::FileDates SaveLoad::GETSavedDrawingFileNames() { return ListWorks(); }

SaveLoad::FileDates SaveLoad::GetCreatedMandalaColoringpageFileNames() { return ListCreatedMandalas(); }

void SaveLoad::DeleteSavedColoringPage(const std::string& fullPath, std::string_view why) {
  WorkFiles::Delete(fullPath, why);
}

void SaveLoad::RemoveAllCachedThumbnails() { ClearCache("*.raw"); }

void SaveLoad::RemoveAllThumbnailsOfSavedPages() {
  for (const auto& [composite, date] : ListWorks()) {
    // Cuts the composite's name at the last occurrence of the marker, which leaves the stem that
    // the thumbnail suffixes are added to. A marker earlier in the path does not shorten it.
    const std::string work = composite.substr(0, composite.rfind(AdditiveSavedFile));
    // The thumbnail may be in any of the three forms, so each name is tried.
    for (const char* suffix : {"_total.raw", "_total.jpg", "_total.png"}) KellixIO::Delete(work + suffix);
  }
}

TexturePtr SaveLoad::GetTextureOfOriginalColoringPage(std::string_view filenameColoringPage, bool doMystery,
                                                      bool doLoadSavedDrawing) {
  const std::string mysteryFolder = FolderOf(ColoringPageTypes::LoadedMysteryPage);
  // The folder is dropped only when both flags are set and the path really begins with it.
  // Otherwise it stays part of the id and is searched for as such.
  if (doMystery && doLoadSavedDrawing && filenameColoringPage.starts_with(mysteryFolder)) {
    filenameColoringPage.remove_prefix(mysteryFolder.size());
  }
  // A saved work's name carries a stamp that the original page's name lacks, so it is removed
  // before the lookup.
  return AsTexture(ReadPagePicture(WithoutSaveStamp(filenameColoringPage)));
}

// Takes the path as it stands: no save stamp is removed and no built-in page is searched. A file
// found damaged is renamed by this read.
TexturePtr SaveLoad::GetTextureFromDisk(std::string_view fileName) { return AsTexture(ReadPictureFile(fileName)); }

SpritePtr SaveLoad::LoadSpriteOfOriginalColoringPage(const ColoringPageModel& page) {
  const TexturePtr lineArt = GetTextureOfOriginalColoringPage(PathOf(page), false, false);
  const bool isUsable = lineArt && lineArt->Width() >= kSmallestPageSide && lineArt->Height() >= kSmallestPageSide;
  return isUsable ? Sprite::Create(lineArt) : nullptr;
}

TexturePtr SaveLoad::LoadSavedColoringPage(CurrentDrawingModel& drawing) {
  const TexturePtr fillLayer = AsTexture(WorkFiles::ReadFillLayer(PathOf(*drawing.ColoringPage)));
  // The drawing takes its size from the stored fill layer. When there is none, its size stays as
  // it was and the caller gets null.
  if (fillLayer) {
    drawing.SetCurrentDrawingSize(fillLayer->Size());
  } else {
    Log::Warning("<color=orange>Error loading kleurplaat: no data.</color>");
  }
  return fillLayer;
}

// Returns plain pixels and leaves the drawing's own screenshots alone.
std::optional<Bitmap> SaveLoad::LoadSavedComposite(const CurrentDrawingModel& drawing) {
  return WorkFiles::ReadComposite(PathOf(*drawing.ColoringPage));
}

bool SaveLoad::LoadDrawingData(CurrentDrawingModel& drawing) {
  return WorkFiles::ReadRecord(PathOf(*drawing.ColoringPage), drawing.CurrentDrawinSaveData);
}

std::optional<std::string> SaveLoad::CreateAndGetFullPathSharedColoringImage(
    const ColoringPageModel& coloringPageModel) {
  return MakeShareCopy(PathOf(coloringPageModel));
}

}  // namespace tinsel
