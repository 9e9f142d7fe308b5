#include "canvas/current_drawing_model.h"
#include "foundation/kellix_io.h"
#include "library/coloring_page_model.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "library/saving/work_names.h"
#include "platform/gfx/texture.h"

namespace tinsel {

TexturePtr SaveLoad::SaveImageAsThumbnail(TexturePtr img, int width, std::string_view fileName, bool /*invertColors*/,
                                          WriteCallback done) {
  img->Resize(width, width * img->Height() / img->Width());
  img->Compress();
  FileBatch batch;
  KellixIO::SaveTextureBinary(batch, img->Pixels(), CacheFileOf(fileName), 9);
  KellixIO::Submit(std::move(batch), std::move(done));
  return img;
}

TexturePtr SaveLoad::SaveThumbnail(CurrentDrawingModel& drawing, WriteCallback done) {
  return SaveImageAsThumbnail(drawing.ScreenshotFullColoring, InitColoringpageIndex::ThumbnailSize(),
                              drawing.FullPathFilename + kSavedThumbnailSuffix, false, std::move(done));
}

SpritePtr SaveLoad::LoadThumbnail(const ColoringPagePtr& coloringPage, int, bool) { return coloringPage->Thumbnail(); }

SpritePtr SaveLoad::LoadThumbnailCategory(const ColoringPagePtr& coloringPage, int, bool) {
  return coloringPage->Thumbnail();
}

void SaveLoad::LoadThumbmailInBatch(const ColoringPagePtr&, bool) {}
void SaveLoad::StopBatchedDownloads() {}
void SaveLoad::SetTouchesDelayThumbnails(bool) {}

}  // namespace tinsel
