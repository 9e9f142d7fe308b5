/*
 * Supplies the finished picture of a saved work, putting a missing one together from the fill
 * layer with the line art on top, and clears away works of which nothing reads.
 * `ReadOrRepairComposite` tries the stored composite first and composes only when that fails.
 * Deletions are left to `WorkFiles`, whose answer decides whether a listing loses the entry.
 */
#include "library/thumbnails/work_repair.h"

#include <set>

#include "canvas/canvas_size.h"
#include "foundation/kellix_io.h"
#include "library/coloring_page_model.h"
#include "library/saving/page_pictures.h"
#include "library/saving/work_files.h"
#include "library/saving/work_listing.h"
#include "library/saving/work_names.h"
#include "platform/core/log.h"
#include "platform/gfx/batch.h"
#include "platform/gfx/texture.h"

namespace tinsel {
namespace {

/// Whether the record may hold what neither the fill layer nor the page shows: one that does not read may.
bool HoldsMoreThanPictures(const std::string& path) {
  CurrentDrawinSaveDataClass record;
  if (!WorkFiles::ReadRecord(path, record)) return true;
  const auto holds = [](const auto& list) { return list && !list->empty(); };
  return holds(record.Stamps) || holds(record.Texts) || record.CurrentPostProcessData;
}

std::optional<Bitmap> ReadLineArt(const ColoringPageModel& work) {
  // A clear page has no lines to lay over, so its fill layer alone becomes the picture.
  if (work.IsClearColoringPage()) return std::nullopt;
  const std::string folder = work.IsCreatedMandala() ? FolderOf(ColoringPageTypes::CleanLoadedMandala) : "";
  return ReadPagePicture(folder + WithoutSaveStamp(work.Name));
}

/// Lays the page in the middle of the fill layer, as the canvas does.
Bitmap Compose(Bitmap fillLayer, Bitmap lineArt, bool isCreatedMandala) {
  const Vec2i layer{fillLayer.width, fillLayer.height}, page{lineArt.width, lineArt.height};
  const Vec2i canvas = isCreatedMandala || IsNewFormat(layer, page) ? layer : CanvasSizeForOldFormat(layer, page);
  const Rect whole = Rect::Between({0, 0}, Vec2(canvas));
  // A page 1000 wide on a canvas 1024 wide starts at (1024 - 1000) / 2 = 12.
  const Vec2 corner = Vec2((canvas - page) / 2);

  // The target has the pixel size of the layer, while the batch draws in canvas units. The page
  // thus keeps its scale where an old layer and its canvas differ in size.
  const TexturePtr composite = Texture::Create(layer.x, layer.y, TextureFormat::RGB24);
  Batch batch(composite, whole);
  batch.Clear(kWhite);
  batch.DrawRect({Texture::Create(std::move(fillLayer))}, {}, whole);
  batch.DrawRect({Texture::Create(std::move(lineArt))}, {}, Rect::Between(corner, corner + Vec2(page)));
  batch.Flush();
  return composite->ReadPixels(TextureFormat::RGB24);
}

}  // namespace

std::optional<Bitmap> ReadOrRepairComposite(const ColoringPageModel& work) {
  const std::string path = PathOf(work);
  if (auto composite = WorkFiles::ReadComposite(path)) return composite;
  Log::Warning("<color=orange>SaveLoad: empty texture:</color> {}", work.Name);

  std::optional<Bitmap> picture = WorkFiles::ReadFillLayer(path);
  if (!picture) return std::nullopt;
  if (auto lineArt = ReadLineArt(work)) {
    picture = Compose(*std::move(picture), *std::move(lineArt), work.IsCreatedMandala());
  }
  // Once stored, the picture would pass for the complete composite at the next read, and the
  // stamps, texts or effects would be missing from it.
  if (!HoldsMoreThanPictures(path)) WorkFiles::WriteComposite(path, *picture);
  return picture;
}

void DiscardDamagedWork(const ColoringPageModel& work) { WorkFiles::DeleteIfNothingReads(PathOf(work)); }

void SetAsideUnreadableWorks(std::map<std::string, DateTime>& works,
                             const std::function<bool(std::string_view)>& isListed) {
  // Remembered because the files are gone by the time the listing is gone through, while their
  // entries may still be in it.
  std::set<std::string> remnants;
  for (const std::string& path : ListWorksWithoutFillLayer()) {
    if (!isListed(KellixIO::RemovePathFromFilePath(path)) && WorkFiles::DeleteIfRemnantOfDeletion(path)) {
      remnants.insert(path);
    }
  }
  std::erase_if(works, [&](const auto& listed) {
    const std::string path = WorkPathOfComposite(listed.first);
    if (remnants.contains(path)) return true;
    // Only a work that is neither listed nor possibly readable gets as far as the deletion, and
    // its entry goes only if that succeeds.
    if (isListed(KellixIO::RemovePathFromFilePath(path)) || WorkFiles::MayRead(path)) return false;
    return WorkFiles::DeleteIfNothingReads(path);
  });
}

}  // namespace tinsel
