#include "support/failing_disk.h"

#include <ranges>
#include <regex>

#include "canvas/canvas_background.h"
#include "foundation/kellix_io.h"
#include "foundation/raw_texture.h"
#include "library/init_coloringpage_index.h"
#include "library/saving/work_files.h"
#include "library/saving/work_names.h"
#include "platform/storage/image_codec.h"
#include "platform/storage/xml_list.h"
#include "platform/ui/label.h"
#include "screens/popup_manager.h"
#include "support/long_run.h"
#include "support/saving_test.h"
#include "whole_app/folder_image.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;

using Fault = FailingDisk::Fault;
using Steps = FailingDisk::Steps;

constexpr char kPartNotRead[] = "Part of this picture could not be read.";
constexpr char kNotReadNow[] =
    "Part of this picture could not be read just now. What you draw is kept as a new picture beside it.";
constexpr char kNoRoom[] =
    "Your picture could not be saved. Please ask a grown-up to free up some space on this device.";
constexpr char kNotWritten[] = "Your picture could not be saved, because this device could not write it.";

/// Whether the bytes are what a file of a work with that name holds.
bool Reads(const std::string& file, const std::string& content) {
  const ByteView bytes = AsBytes(content);
  try {
    if (file.ends_with(".raw")) {
      DecodeRawTexture(bytes);
    } else if (file.ends_with(".png") || file.ends_with(".jpg")) {
      DecodeImage(bytes);
    } else if (file.ends_with("_data.zip")) {
      KellixIO::ObjectFromFileBytes<CurrentDrawinSaveDataClass>(bytes);
    } else if (file.ends_with("_text.xml")) {
      ReadXmlList<TextSaveObject>(bytes);
    } else if (file.ends_with(".xml")) {
      ReadXmlList<StampSaveObject>(bytes);
    }
    return true;
  } catch (const FormatError&) {
    return false;
  }
}

/// How many stamps and texts a record holds.
std::size_t OverlaysIn(const std::string& content) {
  const auto record = KellixIO::ObjectFromFileBytes<CurrentDrawinSaveDataClass>(AsBytes(content));
  return (record.Stamps ? record.Stamps->size() : 0) + (record.Texts ? record.Texts->size() : 0);
}

/// Whether a fill layer that was written over still holds every colour of the one before.
bool HoldsAllOf(const std::string& content, const std::string& before) {
  const Bitmap now = DecodeRawTexture(AsBytes(content)).ToBitmap();
  const Bitmap was = DecodeRawTexture(AsBytes(before)).ToBitmap();
  if (now.width != was.width || now.height != was.height || now.pixels.size() != was.pixels.size()) return false;
  const std::size_t channels = was.pixels.size() / (std::size_t(was.width) * was.height);
  for (std::size_t i = 0; i + channels <= was.pixels.size(); i += channels) {
    const bool wasColoured = std::any_of(&was.pixels[i], &was.pixels[i] + std::min<std::size_t>(channels, 3),
                                         [](std::uint8_t value) { return value != 255; });
    const bool isWhite = std::all_of(&now.pixels[i], &now.pixels[i] + std::min<std::size_t>(channels, 3),
                                     [](std::uint8_t value) { return value == 255; });
    if (wasColoured && isWhite) return false;
  }
  return true;
}

class FailingDiskTest : public SavingTest {
 protected:
  FailingDiskTest() {
    options.engine.screen = {540, 960};
    ConfigureRemote(R"({"inapp_review_enablefromsession": -1})");
  }

  static void MendDisk() { DataFolder::UseDisk(std::make_shared<Disk>()); }
  static std::string Told() {
    return State().popup == "Notification" ? PopupManager::Instance()->notificationText->Text() : "";
  }

  void ComeBackFromPopups() {
    while (State().popup != "none") {
      PopupManager::Instance()->CloseAllPopups();
      driver->Wait(0.5);
    }
  }

  /// Back on the index with nothing open, and every write done.
  void ComeHome() {
    driver->Wait(1);
    ComeBackFromPopups();
    if (State().screen == "canvas") {
      Drawer().SetBoolSaveNecessary(false);
      GoHome();
    }
    if (!driver->CanTouch("Gallery")) driver->Back(), driver->Wait(1);
    DataFolder::WaitForWrites();
  }

  /// The files of the works and of their thumbnails as they were, and no others of theirs.
  void RestoreWorks(const FolderImage& image, const std::vector<std::string>& works) const {
    for (const std::string& work : works) {
      for (const std::string& prefix : {work, CacheFileOf(work.substr(work.rfind('/') + 1))}) {
        for (const auto& [file, content] : Below(ImageOf(data), prefix)) fs::remove(data.Path() / file);
        for (const auto& [file, content] : Below(image, prefix)) data.Put(file, content);
      }
    }
  }
};

TEST_F(FailingDiskTest, ANewWorkNeverTakesTheNameOfOneThatCantBeLookedAt) {
  Start();
  OpenPage(*driver, "grid");
  Fill(Cell(1, 1), kRed);
  const std::string work = GoHome();
  // Copies under every name that the next save could take in the coming minute, none of which can be looked at.
  std::vector<std::string> names;
  for (int second = 0; second < 60; ++second) {
    names.push_back("grid" + FormatDateTime(Time::Now() + std::chrono::seconds{second}, "yy_MM_dd_HH_mm_ss"));
    for (const std::string& ending : FilesOf(work)) {
      if (!data.Files().contains(names.back() + ending))
        fs::copy_file(data.Path() / (work + ending), data.Path() / (names.back() + ending));
    }
  }
  const FolderImage before = ImageOf(data);
  FailingDisk::Install(0, FailingDisk::kForGood, Fault::InputOutput, Steps::Looks, names);
  OpenPage(*driver, "grid");
  Fill(Cell(2, 2), kBlue);
  const std::string added = GoHome();
  MendDisk();
  DataFolder::WaitForWrites();
  EXPECT_THAT(names, testing::Not(testing::Contains(added)));
  EXPECT_THAT(FilesOf(added), testing::Not(testing::IsEmpty()));
  const FolderImage after = ImageOf(data);
  for (const std::string& name : names) {
    for (const auto& [file, content] : Below(before, name)) EXPECT_EQ(after.at(file), content) << file;
  }
}

/// An update from an early build deletes the designs of the old form, but nothing through a look or a listing that
/// failed: what lies in a folder that can't be looked at now is not known.
TEST_F(FailingDiskTest, AnUpdateDeletesNoOldDesignThroughALookThatFailed) {
  Start();
  const struct {
    const char* name;
    Fault fault;
    Steps steps;
  } faults[] = {
      {"EIO on looking at the folder", Fault::InputOutput, Steps::Looks},
      {"EACCES on looking at the folder", Fault::Refused, Steps::Looks},
      {"EIO on listing the folder", Fault::InputOutput, Steps::Listings},
  };
  for (const auto& [name, fault, steps] : faults) {
    SCOPED_TRACE(name);
    data.Put("createdMandala/old.jpg", "x");
    FailingDisk::Install(0, FailingDisk::kForGood, fault, steps, {"createdMandala"});
    EXPECT_NO_THROW(KellixIO::DeleteFiles("createdMandala", "*.jpg"));
    MendDisk();
    EXPECT_TRUE(data.Files().contains("createdMandala/old.jpg"));
  }
  KellixIO::DeleteFiles("createdMandala", "*.jpg");
  EXPECT_FALSE(data.Files().contains("createdMandala/old.jpg"));
}

/// The roads by which the app reads and writes the files of works.
enum class Road {
  StartListing,
  OpeningMyWork,
  TileRepair,
  OpeningAWork,
  OpeningAnOlderWork,
  Saving,
  Pausing,
  OpeningAndSaving
};

class FailingDiskRoadTest : public FailingDiskTest, public testing::WithParamInterface<Road> {};

TEST_P(FailingDiskRoadTest, WhicheverReadOrWriteFailsNoSoundFileIsLostAndWhatTheUserIsToldIsTrue) {
  Start();
  OpenPage(*driver, "grid");
  Fill(Cell(1, 1), kRed);
  const std::string plain = GoHome();
  OpenBlankSheet(*driver);
  DragOnCanvas({{100, 200}, {400, 200}});
  const std::string sheet = GoHome();
  // An older save: its stamps and texts are in XML files beside pictures of the new form.
  OpenPage(*driver, "grid");
  Fill(Cell(2, 2), kBlue);
  const std::string older = GoHome();
  OpenPage(*driver, "grid");
  Fill(Cell(4, 4), kRed);
  const std::string stamped = GoHome();
  for (const std::string& work : {older, stamped}) {
    fs::remove(data.Path() / (work + "_data.zip"));
    fs::copy_file("fixtures/records/stamps.xml", data.Path() / (work + ".xml"));
    fs::copy_file("fixtures/records/texts.xml", data.Path() / (work + "_text.xml"));
  }
  // This one's record holds them now.
  OpenWork(stamped);
  GoHome();
  ASSERT_GT(OverlaysIn(data.Content(stamped + "_data.zip")), 0u);
  // Nothing of this one reads: the listing deletes it, once the disk lets it see that.
  const std::string ruined = WithoutSaveStamp(plain) + "26_01_01_00_00_00";
  data.Put(ruined + "_clean.raw", "garbage");
  data.Put(ruined + "_share.raw", "");
  // Each road starts from a listing that has not seen the works yet.
  Restart();
  const FolderImage intact = ImageOf(data);
  const std::vector<std::string> works{plain, sheet, older, stamped}, all{plain, sheet, older, stamped, ruined};

  std::shared_ptr<FailingDisk> disk;
  const auto openGallery = [&] {
    Tap("Gallery");
    driver->Wait(3);  // The tiles are read on a thread of their own.
  };
  // A start that lists the works, on a sound disk, so that My work reads their tiles anew; `between` changes them
  // first.
  const auto listed = [&](const std::function<void()>& between) { Restart(between); };
  // What a road that goes on after a popup was told.
  std::string toldOnTheWay;
  const auto edit = [&] {
    OpenWork(plain);
    Fill(Cell(3, 3), kGreen);
  };
  const struct {
    /// On a sound disk, before the road.
    std::function<void()> prepare;
    /// On the failing one.
    std::function<void()> road;
    /// Whether the road writes the work's files anew.
    bool writes = false;
    /// Whether only the faults of reading are tried: the writes are another road's.
    bool readsOnly = false;
  } roads[] = {
      {[] {},
       [&] {
         driver->Options().disk = disk;
         Restart();
         driver->Options().disk = nullptr;
       }},
      {[&] { listed({}); }, openGallery},
      {[&] {
         listed([&] {
           for (const std::string& work : works) {
             fs::remove(data.Path() / (work + "_share.raw"));
             fs::remove(data.Path() / CacheFileOf(work.substr(work.rfind('/') + 1) + kSavedThumbnailSuffix));
           }
         });
       },
       openGallery, true},
      {[] {}, [&] { OpenWork(plain); }},
      // Its stamps and texts move into a record.
      {[] {}, [&] { OpenWork(older); }, true},
      {edit, [&] { GoHome(); }, true},
      {edit,
       [&] {
         driver->Pause();
         driver->Resume();
       },
       true},
      {[] {},
       [&] {
         OpenWork(stamped);
         toldOnTheWay = Told();
         PopupManager::Instance()->CloseAllPopups();
         driver->Wait(0.5);
         // Without its page, a blank sheet opens instead.
         if (CanvasBackground::Instance()->CleanColoringPageSprite()) {
           Fill(Cell(3, 3), kGreen);
         } else {
           DragOnCanvas({{100, 300}, {400, 300}});
         }
         GoHome();
       },
       true, true},
  };
  const auto& road = roads[static_cast<int>(GetParam())];
  const struct {
    const char* name;
    Fault fault;
    Steps steps;
    /// Every such step on a path that holds one of these fails, from the first; else each step in turn, and all after.
    std::vector<std::string> onPathsWith;
  } faults[] = {
      {"EIO on a read", Fault::InputOutput, Steps::Reads},
      {"a short read", Fault::ShortRead, Steps::Reads},
      {"EACCES on reading records and composites", Fault::Refused, Steps::Reads, {"_data.zip", "_share"}},
      {"EACCES on reading fill layers and composites", Fault::Refused, Steps::Reads, {"_clean", "_share"}},
      {"EIO on looking at records", Fault::InputOutput, Steps::Looks, {"_data.zip"}},
      {"EACCES on looking at pictures", Fault::Refused, Steps::Looks, {"_clean", "_share"}},
      {"EIO on looking at the folders and the preferences",
       Fault::InputOutput,
       Steps::Looks,
       {"clear", "createdMandala", "coloredMandala", "preferences"}},
      {"EIO on listing any folder", Fault::InputOutput, Steps::Listings, {"/"}},
      {"ENOSPC on a write", Fault::NoSpace, Steps::Changes},
      {"EIO on a write", Fault::InputOutput, Steps::Changes},
      {"EIO on a rename", Fault::InputOutput, Steps::Renames},
  };

  // The long run fails each step in turn. The plain run fails every third, each fault from a step of its own, so that
  // faults of one kind share out the steps between them.
  const int stride = IsLongRun() ? 1 : 3;
  for (int index = 0; index < std::ssize(faults); ++index) {
    const auto& [faultName, fault, steps, onPathsWith] = faults[index];
    const bool isRead = steps == Steps::Reads || steps == Steps::Looks || steps == Steps::Listings;
    if (road.readsOnly && !isRead) continue;
    for (int step = onPathsWith.empty() ? index % stride : 0;; step += stride) {
      SCOPED_TRACE(fmt::format("{} at step {}", faultName, step));
      RestoreWorks(intact, all);
      road.prepare();
      const FolderImage before = ImageOf(data);
      disk = std::make_shared<FailingDisk>(step, FailingDisk::kForGood, fault, steps, onPathsWith);
      if (GetParam() != Road::StartListing) DataFolder::UseDisk(disk);
      toldOnTheWay.clear();
      road.road();
      const std::string told = toldOnTheWay.empty() ? Told() : toldOnTheWay;
      MendDisk();
      ComeHome();

      // What the user is told is true.
      const bool hasFailed = disk->HasFailed();
      if (!told.empty()) {
        const std::string allowed = !hasFailed                ? ""
                                    : isRead                  ? kNotReadNow
                                    : fault == Fault::NoSpace ? kNoRoom
                                                              : kNotWritten;
        EXPECT_EQ(told, allowed);
      }
      // No sound file is gone, nor written over unless by a save, with one that reads and holds all that it held.
      const FolderImage after = ImageOf(data);
      if (isRead) {
        for (const auto& [file, content] : after) {
          const bool isSetAside = file.ends_with(".stray") || file.find(".damaged") != std::string::npos;
          EXPECT_FALSE(isSetAside && !before.contains(file)) << file << " is set aside, though nothing was damaged";
        }
      }
      for (const std::string& work : works) {
        for (const auto& [file, content] : Below(before, work)) {
          const auto now = after.find(file);
          // Set aside, before something was written in its place, it is kept all the same.
          const auto isKeptAside = [&](const auto& kept) {
            return kept.first.starts_with(file + ".damaged") && kept.second == content;
          };
          if (now == after.end() && std::ranges::any_of(after, isKeptAside)) continue;
          if (road.writes && now == after.end() && file.ends_with(".xml")) {
            EXPECT_TRUE(Reads(work + "_data.zip", after.at(work + "_data.zip"))) << file << " is gone";
            continue;
          }
          ASSERT_NE(now, after.end()) << file << " is gone";
          if (!road.writes) {
            EXPECT_EQ(now->second, content) << file << " has changed";
          }
          ASSERT_TRUE(Reads(file, now->second)) << file << " does not read";
          if (file.ends_with("_data.zip")) {
            EXPECT_GE(OverlaysIn(now->second), OverlaysIn(content)) << file << " has lost stamps or texts";
          }
          if (file.ends_with("_clean.raw")) {
            EXPECT_TRUE(HoldsAllOf(now->second, content)) << file << " shows less";
          }
        }
      }
      if (!hasFailed || !onPathsWith.empty()) break;
    }
  }
  // Once the disk reads, the work that is damaged goes with the listing.
  RestoreWorks(intact, all);
  Restart();
  EXPECT_THAT(FilesOf(ruined), testing::IsEmpty());
  for (const std::string& work : works) EXPECT_THAT(FilesOf(work), testing::Not(testing::IsEmpty())) << work;
}

std::string NameOf(const testing::TestParamInfo<Road>& info) {
  constexpr const char* kNames[]{"TheStartsListing",
                                 "OpeningMyWork",
                                 "ATilesPictureAndItsRepair",
                                 "OpeningAWork",
                                 "OpeningAnOlderWork",
                                 "SavingIt",
                                 "APause",
                                 "OpeningAndSavingAWorkWithStampsAndTexts"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, FailingDiskRoadTest,
                         testing::Values(Road::StartListing, Road::OpeningMyWork, Road::TileRepair, Road::OpeningAWork,
                                         Road::OpeningAnOlderWork, Road::Saving, Road::Pausing, Road::OpeningAndSaving),
                         NameOf);

/// The changes of the files of a work that are each one step.
enum class Change {
  SavingANewWork,
  SavingOverAWork,
  SavingAWorkWhosePicturesAreDamaged,
  Deleting,
  UndoingAPausedNewWork
};

class StoppedDiskTest : public FailingDiskTest, public testing::WithParamInterface<Change> {
 protected:
  /// The pictures and records of the works, and all that is set aside of them. A work that is not one of `known` is
  /// given without its stamp, which is the time of its first save, and differs from one start to the next.
  FolderImage Works(const std::vector<std::string>& known) const {
    static const std::regex kStamp(R"(\d\d_\d\d_\d\d_\d\d_\d\d_\d\d)");
    FolderImage works;
    for (const auto& [file, content] : ImageOf(data)) {
      const bool isOfAWork = file.find("_data.zip") != std::string::npos || file.find("_clean") != std::string::npos ||
                             file.find("_share") != std::string::npos;
      if (file.starts_with("cache/") || !isOfAWork) continue;
      const bool isKnown = std::ranges::any_of(known, [&](const std::string& work) { return file.starts_with(work); });
      works[isKnown ? file : std::regex_replace(file, kStamp, "<stamp>")] = content;
    }
    return works;
  }
};

TEST_P(StoppedDiskTest, WhereverTheDiskStopsTheNextStartFindsEachWorkAsItWasOrAsTheChangeLeftIt) {
  Start();
  OpenPage(*driver, "grid");
  Fill(Cell(1, 1), kRed);
  const std::string plain = GoHome();
  OpenBlankSheet(*driver);
  DragOnCanvas({{100, 200}, {400, 200}});
  const std::string sheet = GoHome();
  const std::vector<std::string> works{plain, sheet};
  FolderImage start = ImageOf(data);

  const auto fillNewPage = [&] {
    OpenPage(*driver, "grid");
    Fill(Cell(3, 3), kGreen);
  };
  const auto editPlain = [&] {
    OpenWork(plain);
    ComeBackFromPopups();
    Fill(Cell(3, 3), kGreen);
  };
  const struct {
    /// On a sound disk.
    std::function<void()> prepare;
    /// On the disk that stops.
    std::function<void()> change;
  } changes[] = {
      {fillNewPage, [&] { GoHome(); }},
      {editPlain, [&] { GoHome(); }},
      {editPlain, [&] { GoHome(); }},
      {[] {},
       [&] {
         InitColoringpageIndex& catalogue = *InitColoringpageIndex::instance();
         catalogue.DeleteSavedDrawingFromGallery(catalogue.GetColoringPageByName(WorkAt(plain)->Name),
                                                 "the user deleted it");
       }},
      {[&] {
         fillNewPage();
         driver->Pause();
         driver->Resume();
       },
       [&] {
         Undo();
         driver->Wait(1);
       }},
  };
  if (GetParam() == Change::SavingAWorkWhosePicturesAreDamaged) {
    start[plain + "_clean.raw"] = "garbage";
    start[plain + "_share.raw"] = "garbage";
  }
  const auto& [prepare, change] = changes[static_cast<int>(GetParam())];
  // From a start on the files of `start`, and up to the next start. Answers the works as they were before the change.
  const auto run = [&](const std::shared_ptr<FailingDisk>& disk) {
    Restart([&] { Restore(data, start); });
    prepare();
    DataFolder::WaitForWrites();
    const FolderImage before = Works(works);
    if (disk) DataFolder::UseDisk(disk);
    change();
    driver->Wait(1);
    DataFolder::WaitForWrites();
    // The app ends on the stopped disk, and starts on a sound one.
    Restart();
    return before;
  };
  run(nullptr);
  const FolderImage changed = Works(works);

  const struct {
    const char* name;
    Fault fault;
    Steps steps;
    /// How many steps of the change are walked in a plain run; all are in a long one.
    int every;
  } stops[] = {
      {"the disk stops", Fault::InputOutput, Steps::Changes, 4},
      {"the disk is full", Fault::NoSpace, Steps::Changes, 9},
      {"the renames fail", Fault::InputOutput, Steps::Renames, 2},
  };
  for (const auto& [name, fault, steps, every] : stops) {
    for (int step = 0;; step += IsLongRun() ? 1 : every) {
      SCOPED_TRACE(fmt::format("{} at step {}", name, step));
      const auto disk = std::make_shared<FailingDisk>(step, FailingDisk::kForGood, fault, steps);
      const FolderImage before = run(disk);
      ASSERT_NE(before, changed);
      const FolderImage after = Works(works);
      EXPECT_TRUE(after == before || after == changed) << testing::PrintToString(std::views::keys(after));
      // Each work there is listed.
      for (const auto& [file, content] : ImageOf(data)) {
        if (!file.ends_with("_clean.raw") || file.starts_with("cache/")) continue;
        const std::string path = file.substr(0, file.size() - std::string_view("_clean.raw").size());
        EXPECT_TRUE(SaveLoad::GETSavedDrawingFileNames().contains(path + "_share.raw")) << path;
      }
      if (!disk->HasFailed()) break;
    }
  }
}

std::string ChangeName(const testing::TestParamInfo<Change>& info) {
  constexpr const char* kNames[]{"SavingANewWork", "SavingOverAWork", "SavingAWorkWhosePicturesAreDamaged", "Deleting",
                                 "UndoingAPausedNewWork"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, StoppedDiskTest,
                         testing::Values(Change::SavingANewWork, Change::SavingOverAWork,
                                         Change::SavingAWorkWhosePicturesAreDamaged, Change::Deleting,
                                         Change::UndoingAPausedNewWork),
                         ChangeName);

}  // namespace
}  // namespace tinsel
