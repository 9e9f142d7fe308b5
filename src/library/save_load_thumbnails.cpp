// Which picture stands for a page, and how it is made.

#include "canvas/current_drawing_model.h"
#include "foundation/kellix_io.h"
#include "library/catalogue/own_work.h"
#include "library/init_coloringpage_index.h"
#include "library/save_load.h"
#include "library/saving/work_files.h"
#include "library/saving/work_names.h"
#include "library/thumbnails/thumbnail_cache.h"
#include "library/thumbnails/thumbnail_loader.h"
#include "library/thumbnails/work_repair.h"
#include "platform/gfx/adjustments.h"
#include "platform/gfx/blit.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"

namespace tinsel {
namespace {

// Side of the empty square shown when neither a work nor its page yields a picture.
constexpr int kBlankThumbnailSide = 200;

/// With a `bake`, the picture is drawn through it and loses its transparency.
void Shrink(const TexturePtr& picture, int width, const MaterialPtr& bake) {
  // The leading 1.f makes this a float calculation: 1024 by 768 at width 256 gives 192. A strip of
  // 2000 by 1 gives 0.128, which rounds to 0 and is raised to 1, since a texture needs at least
  // one row.
  const int height = std::clamp(RoundToInt(1.f * width * picture->Height() / picture->Width()), 1, kMaxPictureSide);
  const TexturePtr shrunk = Texture::Create(width, height, bake ? TextureFormat::RGB24 : picture->Format());
  Blit(picture, shrunk, bake);
  // The texture object stays the same and only its picture changes, so everyone who holds it now
  // sees the small one.
  picture->SwapPicture(*shrunk);
  picture->Compress();
}

}  // namespace

// Shrinks img itself, so a caller that still needs the full size must read its pixels first. The
// batch is only filled here; writing it is up to the caller.
FileBatch SaveLoad::ShrinkIntoThumbnail(const TexturePtr& img, int width, std::string_view fileName,
                                        bool invertColors) {
  ThumbnailLoader::Instance()->NoteThumbnailMade();
  img->SetFilter(FilterMode::Bilinear);
  // The bake material is used only for a picture that has transparency; one without it keeps its
  // format and colours even when inverting is asked for.
  Shrink(img, width, invertColors && img->HasAlpha() ? CleanColoringThumbBakeMaterial : nullptr);
  FileBatch batch;
  // A copy for the writer: the texture keeps none of its own once it is on the GPU.
  KellixIO::SaveTextureBinary(batch, img->ReadPixels(img->Format()), CacheFileOf(fileName), kThumbnailCompressionLevel);
  return batch;
}

// Returns the same texture that came in, now at thumbnail size, so it can be shown without waiting
// for the file. How the write ended is told to done.
TexturePtr SaveLoad::SaveImageAsThumbnail(TexturePtr img, int width, std::string_view fileName, bool invertColors,
                                          WriteCallback done) {
  KellixIO::Submit(ShrinkIntoThumbnail(img, width, fileName, invertColors), std::move(done));
  return img;
}

std::pair<TexturePtr, FileBatch> SaveLoad::MakeThumbnail(CurrentDrawingModel& drawing) {
  const TexturePtr& composite = drawing.ScreenshotFullColoring;
  // FullPathFilename must be up to date, as it names the cache file; RunSaveJob sets it just
  // before it asks for the tile.
  return {composite, ShrinkIntoThumbnail(composite, InitColoringpageIndex::ThumbnailSize(),
                                         drawing.FullPathFilename + kSavedThumbnailSuffix, false)};
}

SpritePtr SaveLoad::LoadOriginalThumbnail(const ColoringPagePtr& coloringPage, int width) {
  if (!coloringPage || coloringPage->Name.empty()) return nullptr;
  // A cached thumbnail is returned at the size it was stored in; width counts only when a new one
  // is made.
  if (TexturePtr cached = ReadCachedThumbnail(*coloringPage)) return Sprite::Create(std::move(cached));
  const SpritePtr lineArt = LoadSpriteOfOriginalColoringPage(*coloringPage);
  if (!lineArt) return nullptr;
  return Sprite::Create(
      SaveImageAsThumbnail(lineArt->texture, width, ThumbnailNameOf(*coloringPage), !coloringPage->IsCreatedMandala()));
}

// Tries the cache, then the composite, then the original page's line art, and ends with a blank
// square. Only a null page gives null, so a work has a tile even when its files are lost.
SpritePtr SaveLoad::LoadSavedColoringThumbnail(const ColoringPagePtr& coloringPage) {
  if (!coloringPage) return nullptr;
  const ColoringPageModel& work = *coloringPage;
  // The cache would keep us waiting for a save that is still being written, and hide that a picture was lost or
  // damaged since.
  if (!WorkFiles::IsUnwritten(PathOf(work)) && IsSavedThumbnailCurrent(PathOf(work))) {
    if (TexturePtr cached = ReadCachedThumbnail(work)) return Sprite::Create(std::move(cached));
  }

  const int width = InitColoringpageIndex::ThumbnailSize();
  // The new thumbnail also goes to the cache, so a later call can take the short way above.
  if (auto composite = ReadOrRepairComposite(work)) {
    return Sprite::Create(
        SaveImageAsThumbnail(Texture::Create(*std::move(composite)), width, ThumbnailNameOf(work), false));
  }

  // Reached only after the composite could neither be read nor repaired.
  DiscardDamagedWork(work);
  // The work's page may not be found; LoadOriginalThumbnail answers null for that, and the blank
  // square follows.
  if (SpritePtr lineArt = LoadOriginalThumbnail(PageOfWork(*InitColoringpageIndex::instance(), work), width)) {
    return lineArt;
  }
  // Not written to the cache, so the next load looks for a real picture again.
  return Sprite::Create(Texture::Create(kBlankThumbnailSide, kBlankThumbnailSide));
}

void SaveLoad::ForgetSavedThumbnail(const ColoringPagePtr& work) {
  // The file goes before the tiles are reset, or a tile that reloads at once could pick up the old
  // picture.
  KellixIO::Delete(CacheFileOf(ThumbnailNameOf(*work)));
  ShowTilesAgain(work);
}

void SaveLoad::ShowTilesAgain(const ColoringPagePtr& work) {
  work->SetThumbnail(nullptr);
  const ColoringPagePtr page = PageOfWork(*InitColoringpageIndex::instance(), *work);
  // The original page is reset only if it shows this very work; when it shows another one, its
  // tile is still right.
  if (page && page->SavedColoringPageThumbnail == work) page->SetThumbnail(nullptr);
}

// Answers from the page's own thumbnail unless forced. A failed load is not delivered, so the next
// call tries again. The page must not be null.
SpritePtr SaveLoad::LoadThumbnail(const ColoringPagePtr& coloringPage, int thumbSize, bool forced) {
  if (coloringPage->Thumbnail() && !forced) return coloringPage->Thumbnail();
  // Compares addresses: PageShownFor gives back the page itself unless something else stands for
  // it.
  const bool showsWork = &PageShownFor(*coloringPage) != coloringPage.get();
  const SpritePtr thumbnail = LoadThumbnailCategory(coloringPage, thumbSize, showsWork);
  if (thumbnail) ThumbnailLoader::Instance()->Deliver(coloringPage, thumbnail);
  return thumbnail;
}

// A saved drawing is its own work, so that is checked first. thumbSize matters only for original
// pages, as works use the library's fixed thumbnail size.
SpritePtr SaveLoad::LoadThumbnailCategory(const ColoringPagePtr& coloringPage, int thumbSize, bool loadSavedThumb) {
  if (coloringPage->IsSavedDrawing()) return LoadSavedColoringThumbnail(coloringPage);
  if (loadSavedThumb) return LoadSavedColoringThumbnail(coloringPage->SavedColoringPageThumbnail);
  return LoadOriginalThumbnail(coloringPage, thumbSize);
}

void SaveLoad::LoadThumbmailInBatch(const ColoringPagePtr& coloringPage, bool priorityDownload) {
  ThumbnailLoader::Instance()->Queue(coloringPage, priorityDownload);
}

void SaveLoad::StopBatchedDownloads() { ThumbnailLoader::Instance()->Stop(); }

void SaveLoad::SetTouchesDelayThumbnails(bool delay) { ThumbnailLoader::Instance()->SetTouchesDelay(delay); }

TexturePtr SaveLoad::InvertColorsCleanColoringPage(const TexturePtr& image) {
  constexpr float kThreshold = 6;
  const TexturePtr inverted = Texture::Create(image->Width(), image->Height(), TextureFormat::RGB24);
  // White has to be replaced first. If black became white before this pass, the lines would be
  // darkened together with the background.
  ReplaceColor(image, inverted, kWhite, Color{0.1f, 0.1f, 0.1f, 1}, kThreshold);
  ReplaceColor(inverted, inverted, kBlack, kWhite, kThreshold);
  return inverted;
}

}  // namespace tinsel
