/*
 * Works through a queue of pages in a routine that starts at most one load a frame, ends once the
 * queue is empty and is started again by the next `Queue`. Saved works whose files are written are
 * read by background jobs, and the rest get their pictures on the spot. `Deliver` enters each
 * picture it hands over in `held`, from which `LetGoBeyond` takes pictures back when memory is
 * short.
 */
#include "library/thumbnails/thumbnail_loader.h"

#include <algorithm>

#include "foundation/vantors_device_info.h"
#include "library/coloring_page_model.h"
#include "library/init_coloringpage_index.h"
#include "library/saving/work_files.h"
#include "library/saving/work_names.h"
#include "library/thumbnails/thumbnail_cache.h"
#include "library/tiles/tile.h"
#include "platform/core/background_jobs.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "screens/input_key_manager.h"
#include "screens/window_manager.h"

namespace tinsel {
namespace {

/// So many of a run are loaded whatever the user does.
constexpr int kUnhinderedThumbnails = 3;
constexpr int kFirstFastSdk = 21;

bool IsOldSystem() { return VantorsDeviceInfo::DeviceSDK() < kFirstFastSdk; }

bool ShowsTiles(ScreenType screen) {
  return screen != ScreenType::canvas && screen != ScreenType::PostProcessing && screen != ScreenType::MandalCreator;
}

}  // namespace

void ThumbnailLoader::Awake() {
  WindowManager::OnAfterScreenChange.Add(this, [this](ScreenType, ScreenType to) {
    if (!ShowsTiles(to)) LetGoBeyond(0);
  });
}

void ThumbnailLoader::Queue(const ColoringPagePtr& page, bool priority) {
  auto& queue = batchedThumbnailsToDownload;
  // A page that is already queued keeps its place, even when it is asked for again with priority.
  if (std::ranges::find(queue, page) == queue.end()) queue.insert(priority ? queue.begin() : queue.end(), page);
  if (!loader.IsRunning()) loader = StartRoutine(Run());
}

void ThumbnailLoader::Forget(const ColoringPageModel& page) {
  std::erase_if(batchedThumbnailsToDownload, [&](const ColoringPagePtr& queued) { return queued.get() == &page; });
}

void ThumbnailLoader::SetTouchesDelay(bool delay) {
  // Removed in either case, so that turning the delay on twice still leaves a single handler.
  InputKeyManager::OnTouchDown.RemoveAll(this);
  if (delay) InputKeyManager::OnTouchDown.Add(this, &ThumbnailLoader::OnTouchDown);
}

void ThumbnailLoader::OnTouchDown() {
  // Sets the end of the pause afresh rather than adding to it: a touch at 10 s holds back until 11
  // s, or until 11.4 s on an old system.
  waitBatchDownloadUntilRealTimeSeconds = Time::RealtimeSinceStartup() + (IsOldSystem() ? 1.4f : 1);
}

void ThumbnailLoader::NoteThumbnailMade() {
  waitBatchDownloadUntilRealTimeSeconds += VantorsDeviceInfo::IsBadDevice() && IsOldSystem() ? 0.2f : 0.1f;
}

Routine ThumbnailLoader::Run() {
  // The wait lets pages queued in the same go gather, so that the first choice is made among them
  // all.
  co_await Frames{1};
  for (int count = 0; !batchedThumbnailsToDownload.empty();) {
    const bool holdingBack =
        count >= kUnhinderedThumbnails && Time::RealtimeSinceStartup() < waitBatchDownloadUntilRealTimeSeconds;
    const ColoringPagePtr page = beingMade < kMostBeingMade ? NextPage(holdingBack) : nullptr;
    if (page) {
      // Taken out before the load, so that a page whose load fails does not come up again every
      // frame.
      std::erase(batchedThumbnailsToDownload, page);
      Errors::Guard([&] { Load(page); });
      ++count;
    }
    co_await Frames{1};
  }
}

void ThumbnailLoader::Load(const ColoringPagePtr& page) {
  // Shared ownership keeps the work alive while the job runs, so the comparison of addresses in
  // the callback can't be fooled by a new work in the same place.
  const std::shared_ptr<const ColoringPageModel> work = PageShownFor(*page).shared_from_this();
  const std::string path = PathOf(*work);
  // A save still in memory, and the repair of a work, are the main thread's.
  if (!work->IsSavedDrawing() || WorkFiles::IsUnwritten(path)) {
    page->GetThumbnailImmediately(false);
    return;
  }
  // The callback gives this place back before it looks at the result. Were places lost, `Run`
  // would stop picking pages once `kMostBeingMade` were gone.
  ++beingMade;
  BackgroundJobs::Run<std::optional<StoredThumbnail>>(
      [path, width = InitColoringpageIndex::ThumbnailSize()] { return ReadStoredThumbnail(path, width); },
      [page, work, path](std::optional<StoredThumbnail> made) {
        const Ref<ThumbnailLoader> loader = Instance();
        if (!loader) return;
        --loader->beingMade;
        // A save, or a new work that stands for the page, came first.
        if (page->Thumbnail() || &PageShownFor(*page) != work.get()) return;
        if (!made) {
          page->GetThumbnailImmediately(false);
          return;
        }
        if (made->isNew) {
          loader->NoteThumbnailMade();
          // Must come before the picture is moved into the texture.
          WriteSavedThumbnail(path, made->picture);
        }
        loader->Deliver(page, Sprite::Create(Texture::Create(std::move(made->picture))));
      });
}

// Prefers the first page in view, then the first that is visible, then the front of the queue. The
// queue must not be empty, which the loop in `Run` ensures.
ColoringPagePtr ThumbnailLoader::NextPage(bool holdingBack) const {
  const auto& queue = batchedThumbnailsToDownload;
  // Reading from the cache is too light to make a scroll stutter, and an empty tile is worse.
  auto next = std::ranges::find_if(queue, [&](const ColoringPagePtr& page) {
    return IsInView(*page) && (!holdingBack || IsThumbnailCached(PageShownFor(*page)));
  });
  if (next != queue.end()) return *next;
  if (holdingBack) return nullptr;
  next = std::ranges::find_if(queue, &ColoringPageModel::IsVisible);
  return next != queue.end() ? *next : queue.front();
}

void ThumbnailLoader::Deliver(const ColoringPagePtr& page, SpritePtr thumbnail) {
  const Texture& texture = *thumbnail->texture;
  std::size_t bytes = PictureBytes(texture.Width(), texture.Height(), texture.Format()).value();
  // A page that is delivered again counts once, with its new size, and becomes the newest.
  std::erase_if(held, [&](const Held& other) { return other.page.lock() == page; });
  // Makes room before the page is entered: for a picture of 1 MiB the others may keep 15 MiB. The
  // `min` stops the unsigned difference from wrapping round when one picture exceeds the whole
  // limit.
  LetGoBeyond(kMostBytesHeld - std::min(bytes, kMostBytesHeld));
  held.push_back({page, bytes});
  page->SetThumbnail(std::move(thumbnail));
}

void ThumbnailLoader::LetGoBeyond(std::size_t most) {
  // With expired pages gone, the `lock` below yields a page for each entry.
  std::erase_if(held, [](const Held& other) { return other.page.expired(); });
  std::size_t bytes = 0;
  for (const Held& other : held) bytes += other.bytes;
  for (auto other = held.begin(); other != held.end() && bytes > most;) {
    const ColoringPagePtr holder = other->page.lock();
    // Pages in view are passed over, so the sum may stay above `most`.
    if (IsInView(*holder)) {
      ++other;
      continue;
    }
    bytes -= other->bytes;
    other = held.erase(other);
    holder->SetThumbnail(nullptr);
  }
}

}  // namespace tinsel
