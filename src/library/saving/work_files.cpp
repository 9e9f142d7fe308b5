#include "library/saving/work_files.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "foundation/extensions.h"
#include "foundation/kellix_io.h"
#include "foundation/vantors_device_info.h"
#include "library/saving/page_pictures.h"
#include "library/saving/work_names.h"
#include "overlays/stamp_library.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/disk.h"
#include "platform/storage/xml_list.h"
#include "startup/app_settings.h"
#include "startup/remote_settings.h"

namespace tinsel {
namespace {

using ImageEncoding = KellixIO::ImageEncoding;

constexpr const char* kRecordFile = WorkFiles::kRecord;
constexpr char kOlderStamps[] = ".xml";
constexpr char kOlderTexts[] = "_text.xml";
constexpr const char* kAllFiles[]{"_clean.png", "_clean.raw", "_share.png", "_share.jpg", "_share.raw",
                                  "_thumb.jpg", "_thumb.png", kOlderStamps, kOlderTexts,  kRecordFile};

struct UnwrittenWork {
  WorkSnapshot snapshot;
  DateTime savedAt = Time::Now();
  bool hasFailed = false;
  bool isOutOfSpace = false;
  /// Once the files are in place.
  std::function<void()> written;
};
/// The last save of each work, until it is on the disk.
PerRun<std::map<std::string, std::shared_ptr<UnwrittenWork>>> unwritten;
/// The XML files whose lists were taken over in this run. One that outlived its migration would undo later saves.
PerRun<std::set<std::string>> migratedFiles;
/// The pictures and records of works that were there but did not read in this run, until they are set aside or written.
PerRun<std::set<std::string>> unreadFiles;
/// The files of works that could not be read now when they were last read in this run. Nothing is set aside or
/// written over for them: what is drawn on such a work is saved beside it.
PerRun<std::set<std::string>> unreachableFiles;
/// Whether a file of a work was set aside since this was last asked.
PerRun<bool> hasSetAside;

const WorkSnapshot* SnapshotOf(const std::string& path) {
  const auto found = unwritten->find(path);
  return found == unwritten->end() ? nullptr : &found->second->snapshot;
}

/// Writes the raw form or the encoded one, and deletes the other once that is in place.
/// The snapshot's own pictures are encoded where they are, without a copy for the writer.
void AddPicture(FileBatch& batch, std::shared_ptr<const Bitmap> picture, const std::string& stem,
                ImageEncoding encoding) {
  const std::string raw = stem + KellixIO::FILE_EXTENSION_RAW;
  const std::string encoded =
      stem + (encoding == ImageEncoding::PNG ? KellixIO::FILE_EXTENSION_PNG : KellixIO::FILE_EXTENSION_JPG);
  if (RemoteSettings::Settings().save_as_raw && !AppSettings::IsRunningAsBeta()) {
    KellixIO::SaveTextureBinary(batch, std::move(picture), raw, VantorsDeviceInfo::IsBadDevice() ? 1 : 6);
    batch.Delete(encoded);
  } else {
    KellixIO::ExportTextureToImageFormat(batch, std::move(picture), encoded, encoding);
    batch.Delete(raw);
  }
}

void SaveCleanColoringPage(FileBatch& batch, const std::string& path, std::shared_ptr<const Bitmap> fillLayer) {
  AddPicture(batch, std::move(fillLayer), path + kFillLayerSuffix, ImageEncoding::PNG);
}

void SaveFullColoringPage(FileBatch& batch, const std::string& path, std::shared_ptr<const Bitmap> composite) {
  AddPicture(batch, std::move(composite), path + AdditiveSavedFile, ImageEncoding::JPG);
}

void SaveDrawingData(FileBatch& batch, const std::string& path, const CurrentDrawinSaveDataClass& record) {
  KellixIO::WriteObjectToBinaryFile(batch, path + kRecordSuffix, record);
  for (const std::string& older : {path + kOlderTexts, path + kOlderStamps}) {
    if (migratedFiles->contains(older)) batch.Delete(older);
  }
}

/// The files that did not read which a batch writes over, and of those the ones that it sets aside.
struct UnreadInBatch {
  std::vector<std::string> files;
  bool setsAside = false;

  /// Once the batch is in place, they are no longer noted. Where it failed they are as they were, and still noted.
  void Settle(const std::optional<WriteFailure>& failure) const {
    if (failure) return;
    for (const std::string& file : files) unreadFiles->erase(file);
    if (!setsAside) return;
    *hasSetAside = true;
    WorkFiles::OnFilesSetAside();
  }
};

/// A file that did not read is never written over by one that may show less: the batch sets it aside first, unless
/// `isNeeded` is false.
void SetAsideIfUnread(FileBatch& batch, UnreadInBatch& unread, const std::string& file, bool isNeeded = true) {
  if (!unreadFiles->contains(file)) return;
  unread.files.push_back(file);
  if (!isNeeded) return;
  batch.SetAside(file, "does not read");
  unread.setsAside = true;
}

/// Takes note of what reading a file of a work found. Only a file that was read and found wrong may be set aside.
void Note(const std::string& file, FileState state) {
  unreadFiles->erase(file);
  unreachableFiles->erase(file);
  if (state == FileState::Damaged) unreadFiles->insert(file);
  if (state == FileState::NotReadableNow) unreachableFiles->insert(file);
}

/// Whether a file of the work could not be read now. The app itself then writes nothing of it in this run.
bool IsOutOfReach(const std::string& path) {
  return std::ranges::any_of(*unreachableFiles, [&](const std::string& file) { return file.starts_with(path); });
}

bool IsNoted(const std::string& file) { return unreadFiles->contains(file) || unreachableFiles->contains(file); }

/// A composite alone holds nothing that the fill layer and the record that it was made of do not, where both read.
bool HoldsAllOfComposite(const std::string& path) {
  const auto isRead = [&](std::string_view ending) {
    const std::string file = path + std::string(ending);
    return !IsNoted(file) && KellixIO::Exists(file);
  };
  return std::ranges::any_of(WorkFiles::kFillLayers, isRead) && !IsNoted(path + kRecordFile);
}

bool IsComposite(const std::string& path, const std::string& file) {
  return std::ranges::any_of(WorkFiles::kComposites,
                             [&](std::string_view ending) { return file == path + std::string(ending); });
}

/// Before the pictures and the record of a work are written, in the same batch.
UnreadInBatch SetAsideUnreadFiles(FileBatch& batch, const std::string& path) {
  // Nothing here waits for the writer, unless something did not read.
  const auto isOfWork = [&](const std::string& file) { return file.starts_with(path); };
  if (std::ranges::none_of(*unreadFiles, isOfWork)) return {};
  // An earlier batch may still set aside or write over one of them: what it did is known once it has ended.
  DataFolder::WaitForWrites();
  const bool holdsAllOfComposite = HoldsAllOfComposite(path);
  UnreadInBatch unread;
  for (const std::string_view ending : WorkFiles::kFillLayers)
    SetAsideIfUnread(batch, unread, path + std::string(ending));
  SetAsideIfUnread(batch, unread, path + kRecordFile);
  for (const std::string_view ending : WorkFiles::kComposites) {
    SetAsideIfUnread(batch, unread, path + std::string(ending), !holdsAllOfComposite);
  }
  return unread;
}

/// A stamp whose picture this build lacks can't come back from the record as it was.
bool LacksAStampOf(const CurrentDrawinSaveDataClass& record) {
  const auto isLacking = [](const StampSaveObject& stamp) { return !FindStampPicture(stamp.spriteName); };
  return record.Stamps && std::ranges::any_of(*record.Stamps, isLacking);
}

void Submit(const std::string& path, const std::shared_ptr<UnwrittenWork>& work, WriteCallback done) {
  FileBatch batch;
  const UnreadInBatch unread = SetAsideUnreadFiles(batch, path);
  SaveCleanColoringPage(batch, path, std::shared_ptr<const Bitmap>(work, &work->snapshot.fillLayer));
  SaveDrawingData(batch, path, work->snapshot.record);
  SaveFullColoringPage(batch, path, std::shared_ptr<const Bitmap>(work, &work->snapshot.composite));

  work->hasFailed = false;
  KellixIO::Submit(std::move(batch), [path, work, unread, done = std::move(done)](const auto& failure) {
    work->hasFailed = failure.has_value();
    unread.Settle(failure);
    if (failure) {
      work->isOutOfSpace = failure->isOutOfSpace;
      Log::Notice("SaveLoad: the work {} could not be written, and is kept in memory only: {}", path, failure->message);
    }
    if (!failure && SnapshotOf(path) == &work->snapshot) unwritten->erase(path);
    if (done) done(failure);
    if (!failure && work->written) std::exchange(work->written, nullptr)();
  });
  // The tile's own, apart from the work's batch: it is only a cache, and one that can't be changed keeps no work from
  // the disk. A thumbnail that outlives a kill in between is older than the pictures, and so is not trusted.
  FileBatch tile;
  tile.Delete(CacheFileOf(path + kSavedThumbnailSuffix));
  KellixIO::Submit(std::move(tile), WorkFiles::TileFailureReport(path));
}

/// On the main thread, what reading each form found is noted.
std::optional<Bitmap> ReadPicture(const std::string& path, std::span<const std::string_view> endings, bool notes) {
  for (const std::string_view ending : endings) {
    const std::string file = path + std::string(ending);
    std::optional<Bitmap> picture;
    const FileState state = DataFolder::ReadInto(file, [&](Bytes bytes) { picture = DecodePictureBytes(file, bytes); });
    if (notes) Note(file, state);
    if (picture) return picture;
  }
  return std::nullopt;
}

/// The first bytes of each form of a picture, where "?" stands for any byte: PNG, JPG and the MS-NRBF header of a raw
/// texture's record.
constexpr std::array<std::string_view, 3> kPictureStarts{
    std::string_view("\x89PNG\r\n\x1a\n", 8), std::string_view("\xFF\xD8\xFF", 3),
    std::string_view("\x00????\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00", 17)};
constexpr std::size_t kLongestStart = 17;

void CheckPictureStart(ByteView bytes) {
  const std::string_view read = AsText(bytes);
  const auto fits = [&](std::string_view expected) {
    return read.size() >= expected.size() &&
           std::ranges::equal(expected, read.substr(0, expected.size()),
                              [](char mark, char byte) { return mark == '?' || mark == byte; });
  };
  if (!std::ranges::any_of(kPictureStarts, fits)) throw FormatError("it does not begin as a picture does");
}

/// Reads no more than `most` bytes of a file, and has `check` raise `FormatError` if they are wrong.
FileState Examine(const std::string& file, std::size_t most, const std::function<void(ByteView)>& check) {
  return DataFolder::ReadInto(
      file, [&](const Bytes& bytes) { check(bytes); }, most);
}

/// Decodes a picture whole, or with `isWhole` false looks at its first bytes alone.
FileState ExaminePicture(const std::string& file, bool isWhole) {
  if (!isWhole) return Examine(file, kLongestStart, CheckPictureStart);
  return Examine(file, Disk::kWhole, [&](ByteView bytes) { CheckPictureBytes(file, bytes); });
}

/// Looks at the files of a work that may hold what the user made, in turn, until `isEnough` answers true for one.
/// With `isThorough` the pictures are decoded whole; otherwise only their first bytes are looked at, which is enough
/// to list many works. Answers whether one was enough.
bool ExamineWork(const std::string& path, bool isThorough,
                 const std::function<bool(const std::string& file, FileState finding)>& isEnough) {
  for (const auto endings : {std::span<const std::string_view>(WorkFiles::kFillLayers),
                             std::span<const std::string_view>(WorkFiles::kComposites)}) {
    for (const std::string_view ending : endings) {
      const std::string file = path + std::string(ending);
      if (isEnough(file, ExaminePicture(file, isThorough))) return true;
    }
  }
  const std::pair<std::string, std::function<void(ByteView)>> others[]{
      {path + kRecordFile, [](ByteView bytes) { KellixIO::ObjectFromFileBytes<CurrentDrawinSaveDataClass>(bytes); }},
      {path + kOlderStamps, [](ByteView bytes) { ReadXmlList<StampSaveObject>(bytes); }},
      {path + kOlderTexts, [](ByteView bytes) { ReadXmlList<TextSaveObject>(bytes); }},
  };
  return std::ranges::any_of(others, [&](const auto& other) {
    return isEnough(other.first, Examine(other.first, Disk::kWhole, other.second));
  });
}

/// Whether a file may hold something: it reads, or it can't be read now.
bool MayHold(FileState finding) { return finding != FileState::Missing && finding != FileState::Damaged; }

/// Takes over the list in an older save's XML file. False when there is none or it does not read. One that does not
/// read stays where it is; one that can't be read now is noted.
template <class T>
bool TakeOlderList(const std::string& file, std::optional<std::vector<T>>& list) {
  std::optional<std::vector<T>> taken;
  const FileState state = DataFolder::ReadInto(file, [&](const Bytes& bytes) { taken = ReadXmlList<T>(bytes); });
  Note(file, state == FileState::Damaged ? FileState::Missing : state);
  if (!taken) return false;
  list = std::move(taken);
  migratedFiles->insert(file);
  return true;
}

/// Why the files that bear its name do not prove that what is left of a work without a fill layer is what a deletion
/// that was cut short left of it; nothing where they do.
std::optional<std::string> WhyNoRemnantOfDeletion(const std::string& path) {
  if (DataFolder::KindOf(kJournalName) != std::filesystem::file_type::not_found) {
    return "a change of the data folder may not be complete yet";
  }
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = path.substr(folder.size());
  std::vector<std::string> bearingItsName;
  try {
    bearingItsName = DataFolder::List(folder.empty() ? "/" : folder, name + "*");
  } catch (const std::exception& error) {
    return fmt::format("its folder can't be listed now ({})", error.what());
  }
  bool hasRecord = false;
  for (const std::string& file : bearingItsName) {
    const std::string_view ending = std::string_view(file).substr(name.size());
    if (ending == kRecordFile) {
      hasRecord = true;
    } else if (IsComposite(path, folder + file)) {
      // A deletion cut short leaves it too, but so does a fill layer lost otherwise; its effects are kept only there.
      return fmt::format("{}{} shows it, and is the user's to delete", folder, file);
    } else {
      return fmt::format("{}{} lies beside it", folder, file);
    }
  }
  if (!hasRecord) return "it has no record, which such a deletion deleted last";
  // Whatever else lies in the place of a file of it, or of one set aside, is not a plain file, and is not listed.
  for (const char* ending : kAllFiles) {
    const std::string file = path + ending;
    const bool isLeft = file.ends_with(kRecordFile);
    for (const std::string& place : {file, file + kDamagedEnding, file + kStrayEnding}) {
      const std::filesystem::file_type kind = DataFolder::KindOf(place);
      if (kind == std::filesystem::file_type::unknown) return fmt::format("{} can't be looked at now", place);
      if (place == file && isLeft) continue;
      if (kind != std::filesystem::file_type::not_found) return fmt::format("{} lies beside it", place);
    }
    if (!isLeft) continue;
    const FileState state = Examine(
        file, Disk::kWhole, [](ByteView bytes) { KellixIO::ObjectFromFileBytes<CurrentDrawinSaveDataClass>(bytes); });
    if (state == FileState::NotReadableNow) return fmt::format("{} can't be read now", file);
    if (state == FileState::Stray) return fmt::format("{} is not a file", file);
  }
  return std::nullopt;
}

}  // namespace

void WorkFiles::Write(const std::string& path, WorkSnapshot snapshot, WriteCallback done,
                      std::function<void()> written) {
  snapshot.record = Extensions::Copy(std::move(snapshot.record));  // The effect settings are shared.
  const auto work =
      std::make_shared<UnwrittenWork>(UnwrittenWork{.snapshot = std::move(snapshot), .written = std::move(written)});
  (*unwritten)[path] = work;
  Submit(path, work, std::move(done));
}

WriteCallback WorkFiles::TileFailureReport(const std::string& path) {
  return [path](const std::optional<WriteFailure>& failure) {
    if (failure) Log::Notice("SaveLoad: the tile of {} is made again when next shown: {}", path, failure->message);
  };
}

void WorkFiles::RetryFailedWrites() {
  for (const auto& [path, work] : *unwritten) {
    if (work->hasFailed) Submit(path, work, {});
  }
}

void WorkFiles::WriteComposite(const std::string& path, Bitmap composite) {
  if (IsOutOfReach(path)) {
    Log::Notice("SaveLoad: the composite of {} is not made again: a file of it can't be read now", path);
    return;
  }
  for (const std::string_view ending : kComposites) {
    const std::string file = path + std::string(ending);
    if (ExaminePicture(file, /*isWhole=*/true) == FileState::NotReadableNow) {
      Log::Notice("SaveLoad: {} is left as it is: it can't be read now, and may be sound", file);
      return;
    }
  }
  FileBatch batch;
  const UnreadInBatch unread = SetAsideUnreadFiles(batch, path);
  SaveFullColoringPage(batch, path, std::make_shared<const Bitmap>(std::move(composite)));
  KellixIO::Submit(std::move(batch), [unread](const auto& failure) { unread.Settle(failure); });
}

bool WorkFiles::Delete(const std::string& path, std::string_view why) {
  Log::Notice("SaveLoad: the work {} is deleted: {}", path, why);
  // A write still on its way puts up no tile of it.
  if (const auto found = unwritten->find(path); found != unwritten->end()) found->second->written = nullptr;
  unwritten->erase(path);
  // One batch, so that a kill leaves all of it or none. The record goes last.
  FileBatch batch;
  for (const char* ending : kAllFiles) {
    Note(path + ending, FileState::Missing);
    batch.Delete(path + ending);
  }
  const auto failure = DataFolder::Apply(std::move(batch));
  if (failure) Log::Notice("SaveLoad: the work {} stays, since it could not be deleted: {}", path, failure->message);
  // Apart from the work: the thumbnail is only a cache, and one that outlives its work is never shown.
  KellixIO::Delete(CacheFileOf(path + kSavedThumbnailSuffix));
  return !failure;
}

bool WorkFiles::DeleteIfRemnantOfDeletion(const std::string& path) {
  if (IsUnwritten(path)) return false;
  const auto why = WhyNoRemnantOfDeletion(path);
  if (why) {
    Log::Notice(
        "SaveLoad: what is left of the work {} is left as it is, though its folder lists no fill layer of it: {}", path,
        *why);
    return false;
  }
  return Delete(path,
                "it is what a deletion that was cut short left of it: its record alone, which every save writes after "
                "the fill layer and a deletion deleted last, and nothing of it was set aside");
}

bool WorkFiles::Exists(const std::string& path) {
  const auto exists = [&](std::string_view ending) { return KellixIO::Exists(path + std::string(ending)); };
  return IsUnwritten(path) || std::ranges::any_of(kFillLayers, exists) || std::ranges::any_of(kComposites, exists);
}

bool WorkFiles::IsNameTaken(const std::string& path) {
  const auto isThere = [&](const char* ending) {
    return DataFolder::KindOf(path + ending) != std::filesystem::file_type::not_found;
  };
  return IsUnwritten(path) || std::ranges::any_of(kAllFiles, isThere);
}

bool WorkFiles::MustSaveBeside(const std::string& path) {
  const auto holdsMore = [&](const std::string& file) { return file.starts_with(path) && !IsComposite(path, file); };
  if (std::ranges::any_of(*unreachableFiles, holdsMore)) return true;
  return IsOutOfReach(path) && !HoldsAllOfComposite(path);
}

bool WorkFiles::HasNoPicture(const std::string& path) {
  if (IsUnwritten(path)) return false;
  using Endings = std::span<const std::string_view>;
  for (const Endings endings : {Endings(kFillLayers), Endings(kComposites)}) {
    for (const std::string_view ending : endings) {
      if (MayHold(ExaminePicture(path + std::string(ending), /*isWhole=*/true))) return false;
    }
  }
  return true;
}

bool WorkFiles::MayRead(const std::string& path) {
  return IsUnwritten(path) || ExamineWork(path, /*isThorough=*/false,
                                          [](const std::string&, FileState finding) { return MayHold(finding); });
}

bool WorkFiles::DeleteIfNothingReads(const std::string& path) {
  if (IsUnwritten(path)) return false;
  const bool mayHold = ExamineWork(path, /*isThorough=*/true, [&](const std::string& file, FileState finding) {
    if (finding == FileState::NotReadableNow || finding == FileState::Stray) {
      Log::Notice("SaveLoad: the work {} is kept: {} can't be read now, and may be sound", path, file);
    }
    return MayHold(finding);
  });
  if (mayHold) return false;
  Delete(path, "nothing of it reads");
  return true;
}

bool WorkFiles::IsUnwritten(const std::string& path) { return unwritten->contains(path); }

std::map<std::string, WorkFiles::FailedWrite> WorkFiles::FailedWrites() {
  std::map<std::string, FailedWrite> works;
  for (const auto& [path, work] : *unwritten) {
    if (work->hasFailed) works[path] = {work->savedAt, work->isOutOfSpace};
  }
  return works;
}

bool WorkFiles::TakeSetAsideFiles() { return std::exchange(*hasSetAside, false); }

std::map<std::string, DateTime> WorkFiles::Unwritten() {
  std::map<std::string, DateTime> works;
  for (const auto& [path, work] : *unwritten) {
    if (!work->hasFailed) works[path] = work->savedAt;
  }
  return works;
}

std::optional<Bitmap> WorkFiles::ReadFillLayer(const std::string& path) {
  if (const WorkSnapshot* snapshot = SnapshotOf(path)) return snapshot->fillLayer;
  return ReadPicture(path, kFillLayers, true);
}

std::optional<Bitmap> WorkFiles::ReadComposite(const std::string& path) {
  if (const WorkSnapshot* snapshot = SnapshotOf(path)) return snapshot->composite;
  return ReadPicture(path, kComposites, true);
}

std::optional<Bitmap> WorkFiles::ReadStoredComposite(const std::string& path) {
  return ReadPicture(path, kComposites, false);
}

bool WorkFiles::ReadRecord(const std::string& path, CurrentDrawinSaveDataClass& record) {
  if (const WorkSnapshot* snapshot = SnapshotOf(path)) {
    record = Extensions::Copy(snapshot->record);
    return true;
  }
  const std::string file = path + kRecordFile;
  FileState state = FileState::Stray;
  try {
    // What else lies in its place is set aside, so that the next save can write there. Whether it held the record
    // can't be told, so this counts as a record that does not read.
    if (!DataFolder::ClearTheWay(file, std::filesystem::file_type::regular)) {
      state = DataFolder::ReadInto(
          file, [&](const Bytes& bytes) { record = KellixIO::ObjectFromFileBytes<CurrentDrawinSaveDataClass>(bytes); });
    }
  } catch (const std::exception& error) {
    Log::Warning("SaveLoad: cannot set aside what is in the place of {}: {}", file, error.what());
    state = FileState::NotReadableNow;
  }
  Note(file, state == FileState::Stray ? FileState::Missing : state);
  // The record may be sound: nothing may be written over it, as taking in the older lists would, nor set aside. What
  // is drawn now is saved beside it.
  if (state == FileState::NotReadableNow) return false;
  bool isRead = state == FileState::Read || state == FileState::Missing;

  const bool hasOlderTexts = TakeOlderList(path + kOlderTexts, record.Texts);
  const bool hasOlderStamps = TakeOlderList(path + kOlderStamps, record.Stamps);
  // Without a fill layer, a record beside the composite would be taken for what a deletion left at the next start.
  const auto hasFillLayer = [&] {
    return std::ranges::any_of(kFillLayers,
                               [&](std::string_view ending) { return KellixIO::Exists(path + std::string(ending)); });
  };
  if ((hasOlderTexts || hasOlderStamps) && !IsOutOfReach(path) && hasFillLayer()) {
    FileBatch migration;
    UnreadInBatch unread;
    SetAsideIfUnread(migration, unread, path + kRecordFile);
    SaveDrawingData(migration, path, record);
    KellixIO::Submit(std::move(migration), [unread](const auto& failure) { unread.Settle(failure); });
  }
  // Taken as one that does not read: what the composite shows of its stamps and texts comes back in the colours, so
  // none of them may come a second time from the record.
  if (isRead && LacksAStampOf(record)) {
    Log::Notice("SaveLoad: {}{} names a stamp that this build lacks, and is taken for one that does not read", path,
                kRecordFile);
    unreadFiles->insert(path + kRecordFile);
    record.Stamps.reset();
    record.Texts.reset();
    isRead = false;
  }
  return isRead;
}

}  // namespace tinsel
