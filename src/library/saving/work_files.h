#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "canvas/current_drawin_save_data_class.h"
#include "platform/core/bitmap.h"
#include "platform/core/event.h"
#include "platform/storage/file_batch.h"

namespace tinsel {

/// Everything that one save stores.
struct WorkSnapshot {
  Bitmap fillLayer;
  Bitmap composite;
  CurrentDrawinSaveDataClass record;
};

/// Reads and writes the files of a work, given by its folder and name. A snapshot stays in memory until all its files
/// are in place, and reading gives that snapshot: so nobody waits for the writer, and a failed write loses nothing
/// while the app runs.
class WorkFiles {
 public:
  /// The endings of the two pictures, in the order in which they are tried.
  static constexpr std::string_view kFillLayers[]{"_clean.png", "_clean.raw"};
  static constexpr std::string_view kComposites[]{"_share.raw", "_share.jpg", "_share.png"};
  static constexpr char kRecord[] = "_data.zip";

  /// Replaces the files in the background, and drops the cached thumbnail. `done` hears how this write ended; `written`
  /// is called once all the files are in place, by this write or a later try of it.
  static void Write(const std::string& path, WorkSnapshot snapshot, WriteCallback done,
                    std::function<void()> written = {});
  /// Hears how a change to the cached tile of the work at that path ended. Its failure is the tile's alone: logged,
  /// and the tile is made again from the work's files when next shown.
  static WriteCallback TileFailureReport(const std::string& path);
  /// Tries once more to write every snapshot whose write has failed.
  static void RetryFailedWrites();
  /// For a work that has lost its composite.
  static void WriteComposite(const std::string& path, Bitmap composite);
  /// Whether `Write` or `WriteComposite` set a file aside since this was last asked. Both first rename each file of the
  /// work that was read and found wrong in this run to "<file>.damaged": a file that does not read is never written
  /// over by one that may show less. A composite is replaced all the same where the fill layer and the record read,
  /// which hold all of it. A file that could not be read now is never set aside.
  static bool TakeSetAsideFiles();
  /// Once a batch that set a file of a work aside is in place, on the main thread.
  static inline StaticEvent<> OnFilesSetAside;
  /// Deletes every file of it, with a line in the log that says why. Answers whether they are gone.
  static bool Delete(const std::string& path, std::string_view why);
  /// Deletes what is left of a work without a fill layer only on proof that it is what a deletion that was cut short
  /// left: older builds deleted a work file by file, the fill layer first and the record last, while every save puts
  /// the fill layer in place first and setting a file aside leaves it beside. So its record must be there alone, with
  /// nothing else that bears its name: no composite, which shows it and may hold a finished picture's effects, no
  /// older save's file, nothing set aside, no journal of a change not yet complete, and nothing that can't be looked
  /// at or read now. Otherwise it stays as it is, with a line in the log. Answers whether it was deleted.
  static bool DeleteIfRemnantOfDeletion(const std::string& path);
  /// Deletes it only on proof that nothing of it is left: each of its pictures, its record and the XML files of an
  /// older save is missing or was read and found wrong. A file that can't be read now, through an error of the disk
  /// or something else in its place, may be sound, and keeps the work. Answers whether it was deleted.
  static bool DeleteIfNothingReads(const std::string& path);

  /// Whether it has either picture.
  static bool Exists(const std::string& path);
  /// Whether a new work may not take that path: anything lies in the place of one of its files, or that can't be told
  /// now, or its save is still in memory.
  static bool IsNameTaken(const std::string& path);
  /// Whether a file of it could not be read now, when it was last read in this run, that may hold more than the others
  /// do. Such a work is left as it is in this run, and what is drawn on it is saved beside it as a new work.
  static bool MustSaveBeside(const std::string& path);
  /// Whether each form of both its pictures is missing or was read and found wrong, so that what opens of it, its page
  /// with the stamps and texts of its record, is all that is left of it.
  static bool HasNoPicture(const std::string& path);
  /// Whether anything of it may read: a picture that begins as one of its kind does, a record or an older save's XML
  /// file that reads, a save still in memory, or a file that can't be read now. It reads only the first bytes of the
  /// pictures, so it can be asked of every work.
  static bool MayRead(const std::string& path);
  /// Whether its last save is still in memory only.
  static bool IsUnwritten(const std::string& path);
  /// The paths of those that are on their way to the disk, each with the time of that save. One whose write failed is
  /// not, until a later try has put it in place.
  static std::map<std::string, DateTime> Unwritten();
  /// The works whose last write failed, each with the time of that save and whether the disk was full.
  struct FailedWrite {
    DateTime savedAt;
    bool isOutOfSpace = false;
    auto operator<=>(const FailedWrite&) const = default;
  };
  static std::map<std::string, FailedWrite> FailedWrites();

  /// The first form that reads. These delete nothing, and note the files that did not read.
  static std::optional<Bitmap> ReadFillLayer(const std::string& path);
  static std::optional<Bitmap> ReadComposite(const std::string& path);
  /// From the disk alone, for any thread. It notes nothing.
  static std::optional<Bitmap> ReadStoredComposite(const std::string& path);
  /// Replaces `record` by the work's, if that reads, and moves in the stamps and texts of older saves. False when the
  /// work has a record that does not read, which is noted.
  static bool ReadRecord(const std::string& path, CurrentDrawinSaveDataClass& record);
};

}  // namespace tinsel
