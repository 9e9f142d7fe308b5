/*
 * Drives DataFolder against temporary folders on the real file system and checks both what callers
 * are told and what lies on disk afterwards. Batches go in through Submit, which writes in the
 * background and reports to a callback, or through Apply, which returns the failure itself. Later
 * tests put a link, a pipe, a failing disk, a lock or an oversized file in the way and compare the
 * notice as well as the files. Taking the log also empties it, so an expectation on it covers only
 * the lines since the last take.
 */
#include "support/data_folder_test.h"

#include <future>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "support/failing_disk.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

FileBatch Writing(std::string_view path, std::string_view content) {
  return std::move(FileBatch().Write(path, ToBytes(content)));
}

// The first batch blocks inside its content function until the gate opens, so everything before
// set_value runs while sub/a is surely unwritten. Reading sub/other must return in that time, or
// the test would hang.
TEST_F(DataFolderTest, OnlyTheFilesBeingWrittenMakeAReaderWait) {
  folder.Put("sub/other", "other");
  std::promise<void> gate;
  FileBatch slow;
  // A shared future keeps the lambda copyable, which a captured plain future would not.
  slow.Write("sub/a", [opened = gate.get_future().share()] {
    opened.wait();
    return ToBytes("first");
  });
  DataFolder::Submit(std::move(slow));
  // Another spelling of the same path: it has to queue behind the blocked write and win over it,
  // which the last read shows.
  DataFolder::Submit(Writing("/sub//a", "second"));

  EXPECT_TRUE(DataFolder::IsPending("sub/a") && DataFolder::IsPending("sub/") && DataFolder::IsPending(""));
  // Pending paths are matched by whole folder names, so "su" is not taken for a beginning of
  // "sub/a".
  EXPECT_FALSE(DataFolder::IsPending("su"));
  EXPECT_EQ(AsText(DataFolder::Read("sub/other")), "other");

  gate.set_value();
  EXPECT_EQ(AsText(DataFolder::Read("sub/a")), "second");
}

// The first batch fails because its folder does not exist, and its callback still comes before
// that of the second, which succeeds.
TEST_F(DataFolderTest, CallbacksComeInOrderOnTheMainThreadAndMayWriteMore) {
  std::vector<std::string> heard;
  DataFolder::Submit(Writing("missing/a", ""), [&](const auto& failure) { heard.push_back(failure.value().path); });
  DataFolder::Submit(Writing("b", ""), [&](const auto&) {
    heard.push_back("b");
    DataFolder::Submit(Writing("c", ""), [&](const auto&) { heard.push_back("c"); });
  });
  // Exists waits until b is written, yet no callback has run: they are only posted, and wait for
  // the main thread to run them.
  ASSERT_TRUE(DataFolder::Exists("b"));
  EXPECT_THAT(heard, ElementsAre());

  MainThread::RunPosted();
  // The callback of b submits c, whose own callback may or may not be posted in time for this
  // round, so two is the least that is certain. WaitForWrites then delivers the rest.
  EXPECT_GE(heard.size(), 2u);
  DataFolder::WaitForWrites();
  EXPECT_THAT(heard, ElementsAre("missing/a", "b", "c"));
}

TEST_F(DataFolderTest, TheEndOfARunFinishesWritesAndTheNextRemovesLeftovers) {
  folder.Put("cache/" + TemporaryFileName(), "half");
  // Only names of the form that TemporaryFileName gives count as leftovers; the ending .tmp alone
  // is not enough to be removed.
  folder.Put("notes.tmp", "not ours");
  DataFolder::Submit(Writing("a", "last words"));
  Restart();
  EXPECT_THAT(folder.Files(), ElementsAre("a", "notes.tmp"));
}

/// What a road raised, or where it wrote nothing, why.
using Road = std::function<std::string()>;
// An empty answer means that nothing was raised, and it then fails the search for "is a link".
Road Raising(std::function<void()> road) {
  return [road = std::move(road)] {
    try {
      road();
      return std::string();
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
  };
}

// Every operation has to refuse a path whose folder is a link, even when the file behind it
// exists. Otherwise a read, rename or delete would reach files outside the data folder.
TEST_F(DataFolderTest, NoRoadLeadsThroughAFolderThatIsALink) {
  TemporaryFolder elsewhere;
  elsewhere.Put("photo_share.jpg", "the user's own");
  fs::create_directory_symlink(elsewhere.Path(), folder.Path() / "cache");
  const Road roads[] = {
      Raising([] { DataFolder::Read("cache/photo_share.jpg"); }),
      Raising([] { DataFolder::List("cache"); }),
      Raising([] { DataFolder::Exists("cache/photo_share.jpg"); }),
      Raising([] { DataFolder::Rename("cache/photo_share.jpg", "photo_share.jpg"); }),
      [] { return DataFolder::Apply(Writing("cache/thumb.raw", "new")).value_or(WriteFailure{}).message; },
      [] {
        // Without a failure, value_or supplies a blank one, so the expectation fails on an empty
        // message instead of on an empty optional.
        return DataFolder::Apply(std::move(FileBatch().Delete("cache/photo_share.jpg")))
            .value_or(WriteFailure{})
            .message;
      },
      [] {
        std::optional<WriteFailure> failure;
        DataFolder::Submit(Writing("cache/thumb.raw", "new"), [&](const auto& ended) { failure = ended; });
        // Waiting here runs the callback while the local failure that it refers to is still alive.
        DataFolder::WaitForWrites();
        return failure.value_or(WriteFailure{}).message;
      },
  };
  for (const Road& road : roads) EXPECT_THAT(road(), HasSubstr("is a link"));
  EXPECT_THAT(elsewhere.Files(), ElementsAre("photo_share.jpg"));

  // The caller names the type that belongs in this place. A link to a directory does not count as
  // one, so the link itself is moved to cache.stray and its target stays where it is.
  DataFolder::ClearTheWay("cache", fs::file_type::directory);
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "cache.stray"));
  EXPECT_FALSE(fs::exists(folder.Path() / "cache"));
}

TEST_F(DataFolderTest, ALinkOrAPipeInThePlaceOfAFileIsReplacedWithALineAndWhatCantBeLookedAtStays) {
  TemporaryFolder elsewhere;
  elsewhere.Put("notes.txt", "the user's own");
  fs::create_symlink(elsewhere.Path() / "notes.txt", folder.Path() / "linked.raw");
  ASSERT_EQ(mkfifo((folder.Path() / "piped.raw").c_str(), 0600), 0);
  for (const char* file : {"linked.raw", "piped.raw"}) {
    EXPECT_EQ(DataFolder::Apply(Writing(file, "new")), std::nullopt);
    EXPECT_THAT(log.Take(), Contains(HasSubstr("is a link or a pipe, where the app keeps a file, and is replaced")));
    EXPECT_EQ(folder.Content(file), "new");
  }
  // The link was replaced and not written through, or this text would now be "new".
  EXPECT_EQ(elsewhere.Content("notes.txt"), "the user's own");

  // A failed look is no stranger: the folder and the file may well be the app's own.
  fs::create_directory(folder.Path() / "clear");
  folder.Put("preferences.json", "{}");
  // From the first look on, each one fails. ClearTheWay then can't tell what is there, so it
  // answers false and moves nothing.
  FailingDisk::Install(0, FailingDisk::kForGood, FailingDisk::Fault::InputOutput, FailingDisk::Steps::Looks);
  EXPECT_FALSE(DataFolder::ClearTheWay("clear", fs::file_type::directory));
  EXPECT_FALSE(DataFolder::ClearTheWay("preferences.json", fs::file_type::regular));
  EXPECT_THAT(log.Take(), Contains(HasSubstr("can't be looked at now, and is left as it is")));
  DataFolder::UseDisk(std::make_shared<Disk>());
  EXPECT_TRUE(fs::is_directory(folder.Path() / "clear"));
  EXPECT_EQ(folder.Content("preferences.json"), "{}");
}

TEST_F(DataFolderTest, OpeningMakesAPrivateFolderAndRefusesOneThatIsTakenOrUnwritable) {
  const std::string leftover = TemporaryFileName();
  folder.Put(leftover, "being written");
  folder.Put("file", "");
  // A plain file stands where a parent folder is needed, so the folder can't be made.
  EXPECT_THAT([&] { DataFolder::Open(folder.Path() / "file/data"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot write to the data folder")));

  DataFolder::Open(folder.Path() / "new/data/");
  EXPECT_EQ(fs::status(DataFolder::Path()).permissions(), fs::perms::owner_all);

  // A lock of flock belongs to the open file description, so a second descriptor in this same
  // process conflicts just as another copy of the app would.
  const OpenFile otherCopy(folder.Path(), O_RDONLY);
  ASSERT_EQ(flock(otherCopy.Descriptor(), LOCK_EX | LOCK_NB), 0);
  EXPECT_THAT([&] { DataFolder::Open(folder.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
  // The leftover is still there: opening is refused before any cleaning, since the copy that holds
  // the lock may be writing that very file.
  EXPECT_THAT(folder.Files(), ElementsAre(leftover, "file"));
}

// The bound depends on the file's name, and a file of exactly that size still reads.
TEST_F(DataFolderTest, AFileLargerThanAnyOfItsKindIsSetAsideWithANotice) {
  constexpr std::size_t kMegabyte = 1 << 20;
  const struct {
    const char* file;
    std::size_t most;
  } cases[] = {{"notifications.json", kMegabyte},
               {"remote_config.active.json", kMegabyte},
               {"analytics.jsonl", kMegabyte / 4},
               {"preferences.json", 8 * kMegabyte},
               {"sub/a_text.xml", 8 * kMegabyte}};
  for (const auto& [file, most] : cases) {
    SCOPED_TRACE(file);
    const std::string largest(most, ' ');
    folder.Put(file, largest);
    EXPECT_EQ(DataFolder::Read(file).size(), most);

    // Two bytes over the bound: for analytics.jsonl, 262,146 where 262,144 is the most.
    const std::string larger = largest + "{}";
    folder.Put(file, larger);
    EXPECT_THROW(DataFolder::Read(file), SetAsideError);
    EXPECT_FALSE(DataFolder::Exists(file));
    const std::string aside = std::string(file) + ".damaged";
    EXPECT_EQ(folder.Content(aside), larger);
    EXPECT_THAT(log.Take(), ElementsAre(AllOf(HasSubstr(file), HasSubstr("is kept as " + aside))));
  }

  // One set aside before stays.
  folder.Put("notifications.json", std::string(kMegabyte + 1, '['));
  // The name .damaged is taken since the first case of the loop, so this one becomes .damaged2 and
  // the earlier content is untouched.
  EXPECT_THROW(DataFolder::Read("notifications.json"), SetAsideError);
  EXPECT_EQ(folder.Content("notifications.json.damaged"), std::string(kMegabyte, ' ') + "{}");
  EXPECT_EQ(folder.Content("notifications.json.damaged2"), std::string(kMegabyte + 1, '['));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("is kept as notifications.json.damaged2")));
}

// Thumbnails over the bound are deleted and not kept under another name, but the reader gets the
// same SetAsideError as for other files.
TEST_F(DataFolderTest, AFileOfTheCacheLargerThanAnyThumbnailIsDeletedWithANotice) {
  // 5,242,880 bytes, a size that still reads.
  constexpr std::size_t kMost = 5 << 20;
  for (const char* file :
       {"cache/a_thumb.raw", "cache/mandala_1_thumb.png", "cache/b23_01_01_00_00_00_thumb_saved.raw"}) {
    SCOPED_TRACE(file);
    const std::string largest(kMost, ' ');
    folder.Put(file, largest);
    EXPECT_EQ(DataFolder::Read(file).size(), kMost);

    folder.Put(file, largest + "{}");
    EXPECT_THROW(DataFolder::Read(file), SetAsideError);
    EXPECT_THAT(folder.Files(), testing::IsEmpty());
    EXPECT_THAT(log.Take(),
                ElementsAre(AllOf(HasSubstr(file), HasSubstr("is larger than 5 MB"), HasSubstr("deleted"))));
  }
}

}  // namespace
}  // namespace tinsel
