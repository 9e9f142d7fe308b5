#include <gmock/gmock.h>

#include "support/data_folder_test.h"
#include "support/failing_disk.h"
#include "whole_app/folder_image.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Fault = FailingDisk::Fault;
using Steps = FailingDisk::Steps;

/// Every kind of change at once: a file that did not read is set aside, beside one set aside before; two files are
/// written, one in another folder; one is deleted.
FileBatch EveryKind() {
  FileBatch batch;
  batch.SetAside("damaged", "does not read")
      .Write("a", ToBytes("new a"))
      .Write("sub/b", [] { return ToBytes("new b"); })
      .Delete("superseded");
  return batch;
}

const FolderImage kOld{{"a", "old a"},
                       {"damaged", "old damaged"},
                       {"damaged.damaged", "earlier"},
                       {"sub/b", "old b"},
                       {"superseded", "old"}};
const FolderImage kNew{
    {"a", "new a"}, {"damaged.damaged", "earlier"}, {"damaged.damaged2", "old damaged"}, {"sub/b", "new b"}};

/// Stage both files (create, write, flush each), and create and write the journal, which is then whole.
constexpr int kStepsBeforeTheJournalIsWhole = 8;
/// Then flush it and both folders.
constexpr int kStepsBeforeTheFirstRename = kStepsBeforeTheJournalIsWhole + 3;
/// Then set aside, rename both, delete, flush both folders and remove the journal.
constexpr int kSteps = kStepsBeforeTheFirstRename + 7;

class FileBatchTest : public DataFolderTest {
 protected:
  /// Starts a run on the old files and applies `EveryKind` on a disk that fails from `step`. Answers whether it failed.
  bool ApplyFrom(int step, int count, Fault fault, Steps steps, std::shared_ptr<FailingDisk>* installed = nullptr) {
    Restore(folder, kOld);
    Restart();
    const auto disk = FailingDisk::Install(step, count, fault, steps);
    if (installed) *installed = disk;
    std::optional<bool> failed;
    DataFolder::Submit(EveryKind(), [&](const auto& failure) { failed = failure.has_value(); });
    DataFolder::WaitForWrites();
    return failed.value();
  }

  /// The files as the batch left them: all of it stopped at `step`, and a start since.
  FolderImage StoppedAt(int step) {
    ApplyFrom(step, FailingDisk::kForGood, Fault::InputOutput, Steps::Changes);
    DataFolder::UseDisk(std::make_shared<Disk>());
    Restart();
    return ImageOf(folder);
  }
};

TEST_F(FileBatchTest, WhereverTheDiskFailsOrStopsTheNextStartFindsAllOfTheOldFilesOrAllOfTheNew) {
  const struct {
    const char* name;
    int count;
    Fault fault;
    Steps steps;
    /// The first step whose failure leaves the new files.
    int firstNew;
  } rows[] = {
      // The journal is written half, and then the disk is full; or the disk stops there and nothing more happens. A
      // journal that is whole is completed, even if it could not be flushed.
      {"the disk is full from that step on", FailingDisk::kForGood, Fault::NoSpace, Steps::Changes,
       kStepsBeforeTheJournalIsWhole},
      {"the disk stops at that step", FailingDisk::kForGood, Fault::InputOutput, Steps::Changes,
       kStepsBeforeTheJournalIsWhole},
      // Until it is flushed, a journal is removed again; after, the batch completes itself at once.
      {"that step alone fails", 1, Fault::InputOutput, Steps::Changes, kStepsBeforeTheFirstRename},
      {"the renames fail from that one on", FailingDisk::kForGood, Fault::InputOutput, Steps::Renames, 0},
      {"that rename alone fails", 1, Fault::InputOutput, Steps::Renames, 0},
  };
  for (const auto& row : rows) {
    int step = 0;
    for (;; ++step) {
      SCOPED_TRACE(fmt::format("{}: step {}", row.name, step));
      std::shared_ptr<FailingDisk> disk;
      const bool failed = ApplyFrom(step, row.count, row.fault, row.steps, &disk);
      ASSERT_EQ(failed && disk->HasFailed(), failed);
      if (!disk->HasFailed()) break;
      // Once all is in place, a journal that stays changes nothing when it is completed again.
      const bool isInPlace =
          (row.count == 1 && step >= row.firstNew) || (row.steps == Steps::Changes && step == kSteps - 1);
      EXPECT_EQ(failed, !isInPlace) << "a batch that is completed at once has not failed";
      if (!failed) {
        FolderImage image = ImageOf(folder);
        image.erase(kJournalName);
        EXPECT_EQ(image, kNew);
      }

      DataFolder::UseDisk(std::make_shared<Disk>());
      Restart();
      EXPECT_EQ(ImageOf(folder), step < row.firstNew ? kOld : kNew);
    }
    EXPECT_EQ(step, row.steps == Steps::Renames ? 3 : kSteps) << row.name;
  }
}

TEST_F(FileBatchTest, AJournalThatIsNotWholeIsDroppedWithItsStagedFilesAndOneThatIsIsCompletedAsFarAsItIsNotDone) {
  // Nothing done yet, but the journal and the staged files are on the disk.
  const FolderImage journaled = [&] {
    ApplyFrom(kStepsBeforeTheFirstRename, FailingDisk::kForGood, Fault::InputOutput, Steps::Changes);
    return ImageOf(folder);
  }();
  const std::string journal = journaled.at(kJournalName);
  ASSERT_EQ(journaled.size(), kOld.size() + 3);
  EXPECT_THAT(journal, HasSubstr("A\tdamaged\tdamaged.damaged2\n"));
  log.Take();

  const struct {
    const char* name;
    std::string content;
  } torn[] = {
      {"empty", ""},
      {"cut in its first line", journal.substr(0, 12)},
      {"cut in half", journal.substr(0, journal.size() / 2)},
      {"without its last byte", journal.substr(0, journal.size() - 1)},
      {"with a step that its checksum does not cover", journal + "D\ta\t\n"},
      {"with a byte changed",
       [&] {
         std::string changed = journal;
         changed[changed.size() - 3] ^= 1;
         return changed;
       }()},
      {"larger than any journal", journal + std::string(100'000, 'x')},
  };
  for (const auto& [name, content] : torn) {
    SCOPED_TRACE(name);
    FolderImage image = journaled;
    image[kJournalName] = content;
    Restore(folder, image);
    Restart();
    EXPECT_EQ(ImageOf(folder), kOld);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("is dropped: it is not whole")));
  }

  // Stopped after each of its steps, and started again twice: what was done is not done a second time.
  for (int step = kStepsBeforeTheFirstRename; step < kSteps; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(StoppedAt(step), kNew);
    Restart();
    EXPECT_EQ(ImageOf(folder), kNew);
  }
}

TEST_F(FileBatchTest, AChangeThatCantBeCompletedNowKeepsItsFilesAndNoLaterBatchChangesAnythingBeforeIt) {
  std::shared_ptr<FailingDisk> disk;
  ASSERT_TRUE(ApplyFrom(0, FailingDisk::kForGood, Fault::InputOutput, Steps::Renames, &disk));
  const FolderImage stopped = ImageOf(folder);
  ASSERT_TRUE(stopped.contains(kJournalName));

  const auto writeOther = [] {
    return DataFolder::Apply(std::move(FileBatch().Write("other", ToBytes("other")).Delete("superseded")));
  };
  const auto failure = writeOther();
  ASSERT_TRUE(failure);
  EXPECT_THAT(failure->message, HasSubstr("an earlier change of the data folder is not complete"));
  EXPECT_EQ(ImageOf(folder), stopped);

  // A journal that can't be read now is no journal that is not whole.
  UnreadableDisk unreadable;
  EXPECT_FALSE(FileBatch::CompleteInterrupted(unreadable, folder.Path()));
  EXPECT_EQ(ImageOf(folder), stopped);

  DataFolder::UseDisk(std::make_shared<Disk>());
  EXPECT_FALSE(writeOther());
  FolderImage expected = kNew;
  expected["other"] = "other";
  EXPECT_EQ(ImageOf(folder), expected);
}

TEST_F(FileBatchTest, ABatchTooLargeForItsJournalChangesNothing) {
  Restore(folder, kOld);
  FileBatch batch = EveryKind();
  for (int i = 0; i < 1000; ++i) batch.Delete(fmt::format("{:0>100}", i));
  const auto failure = DataFolder::Apply(std::move(batch));
  ASSERT_TRUE(failure);
  EXPECT_THAT(failure->message, HasSubstr("too large"));
  EXPECT_EQ(ImageOf(folder), kOld);
}

}  // namespace
}  // namespace tinsel
