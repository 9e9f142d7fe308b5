#pragma once

#include <deque>
#include <memory>

#include "foundation/singleton.h"
#include "library/fwd.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

/// Gives queued pages their thumbnails, one a frame and those in view first, and holds back while the user is
/// touching the screen. It also limits the memory that all pages' thumbnails take together, and lets go of those out
/// of view once a screen without tiles opens.
class ThumbnailLoader : public Singleton<ThumbnailLoader> {
 public:
  /// Beyond this, the pages that were loaded longest ago and are out of view give up their thumbnails.
  static constexpr std::size_t kMostBytesHeld = 16 << 20;
  /// The thumbnails of saved works are read and made off the main thread, so many at a time.
  static constexpr int kMostBeingMade = 2;

  void Queue(const ColoringPagePtr& page, bool priority);
  void Stop() { batchedThumbnailsToDownload.clear(); }
  /// Takes the page out of the queue: no tile waits for it any more.
  void Forget(const ColoringPageModel& page);
  void SetTouchesDelay(bool delay);
  /// Making a thumbnail is heavy, so each one lengthens the pause after a touch.
  void NoteThumbnailMade();
  /// Sets the page's thumbnail, which from now on counts towards the limit.
  void Deliver(const ColoringPagePtr& page, SpritePtr thumbnail);

 protected:
  void Awake() override;

 private:
  struct Held {
    std::weak_ptr<ColoringPageModel> page;
    std::size_t bytes;
  };

  void OnTouchDown();
  /// Takes the thumbnails of pages out of view, the longest held first, until those held take at most `most` bytes.
  void LetGoBeyond(std::size_t most);
  Routine Run();
  void Load(const ColoringPagePtr& page);
  ColoringPagePtr NextPage(bool holdingBack) const;

  std::deque<ColoringPagePtr> batchedThumbnailsToDownload;
  RoutineHandle loader;
  float waitBatchDownloadUntilRealTimeSeconds = 0;
  std::deque<Held> held;
  int beingMade = 0;
};

}  // namespace tinsel
