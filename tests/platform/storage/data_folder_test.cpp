#include "support/data_folder_test.h"

#include <future>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>

#include "support/failing_disk.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

FileBatch Writing(std::string_view path, std::string_view content) {
  return std::move(FileBatch().Write(path, ToBytes(content)));
}

TEST_F(DataFolderTest, EveryFailingStepLeavesWholeFilesAndDeletesNothingTooSoon) {
  int step = 0;
  for (;; ++step) {
    SCOPED_TRACE(step);
    for (const char* file : {"a", "sub/b", "superseded"}) folder.Put(file, "old");
    const auto disk = FailingDisk::Install(step);
    FileBatch batch;
    batch.Delete("superseded").Write("a", ToBytes("all new")).Write("sub/b", [] { return ToBytes("all new"); });
    std::optional<bool> failed;
    DataFolder::Submit(std::move(batch), [&](const auto& failure) { failed = failure.has_value(); });
    DataFolder::WaitForWrites();

    ASSERT_EQ(failed, disk->HasFailed());
    if (!*failed) break;
    EXPECT_THAT(folder.Files(), ElementsAre("a", "sub/b", "superseded"));
    EXPECT_THAT(folder.Content("a"), AnyOf("old", "all new"));
    EXPECT_THAT(folder.Content("sub/b"), AnyOf("old", "all new"));
    const bool isStillStaging = step < 6;
    EXPECT_TRUE(!isStillStaging || folder.Content("a") == "old");
  }
  EXPECT_EQ(step, 11);  // Create, write, flush and rename each file, flush both folders, delete.
  EXPECT_THAT(folder.Files(), ElementsAre("a", "sub/b"));
  EXPECT_EQ(folder.Content("a") + folder.Content("sub/b"), "all newall new");
}

TEST_F(DataFolderTest, OnlyTheFilesBeingWrittenMakeAReaderWait) {
  folder.Put("sub/other", "other");
  std::promise<void> gate;
  FileBatch slow;
  slow.Write("sub/a", [opened = gate.get_future().share()] {
    opened.wait();
    return ToBytes("first");
  });
  DataFolder::Submit(std::move(slow));
  DataFolder::Submit(Writing("/sub//a", "second"));

  EXPECT_TRUE(DataFolder::IsPending("sub/a") && DataFolder::IsPending("sub/") && DataFolder::IsPending(""));
  EXPECT_FALSE(DataFolder::IsPending("su"));
  EXPECT_EQ(AsText(DataFolder::Read("sub/other")), "other");

  gate.set_value();
  EXPECT_EQ(AsText(DataFolder::Read("sub/a")), "second");
}

TEST_F(DataFolderTest, CallbacksComeInOrderOnTheMainThreadAndMayWriteMore) {
  std::vector<std::string> heard;
  DataFolder::Submit(Writing("missing/a", ""), [&](const auto& failure) { heard.push_back(failure.value().path); });
  DataFolder::Submit(Writing("b", ""), [&](const auto&) {
    heard.push_back("b");
    DataFolder::Submit(Writing("c", ""), [&](const auto&) { heard.push_back("c"); });
  });
  ASSERT_TRUE(DataFolder::Exists("b"));
  EXPECT_THAT(heard, ElementsAre());

  MainThread::RunPosted();
  EXPECT_GE(heard.size(), 2u);
  DataFolder::WaitForWrites();
  EXPECT_THAT(heard, ElementsAre("missing/a", "b", "c"));
}

TEST_F(DataFolderTest, TheEndOfARunFinishesWritesAndTheNextRemovesLeftovers) {
  folder.Put("cache/" + TemporaryFileName(), "half");
  folder.Put("notes.tmp", "not ours");
  DataFolder::Submit(Writing("a", "last words"));
  Restart();
  EXPECT_THAT(folder.Files(), ElementsAre("a", "notes.tmp"));
}

/// What a road raised, or where it wrote nothing, why.
using Road = std::function<std::string()>;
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
        return DataFolder::Apply(std::move(FileBatch().Delete("cache/photo_share.jpg")))
            .value_or(WriteFailure{})
            .message;
      },
      [] {
        std::optional<WriteFailure> failure;
        DataFolder::Submit(Writing("cache/thumb.raw", "new"), [&](const auto& ended) { failure = ended; });
        DataFolder::WaitForWrites();
        return failure.value_or(WriteFailure{}).message;
      },
  };
  for (const Road& road : roads) EXPECT_THAT(road(), HasSubstr("is a link"));
  EXPECT_THAT(elsewhere.Files(), ElementsAre("photo_share.jpg"));

  DataFolder::ClearTheWay("cache", fs::file_type::directory);
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "cache.stray"));
  EXPECT_FALSE(fs::exists(folder.Path() / "cache"));
}

TEST_F(DataFolderTest, OpeningMakesAPrivateFolderAndRefusesOneThatIsTakenOrUnwritable) {
  const std::string leftover = TemporaryFileName();
  folder.Put(leftover, "being written");
  folder.Put("file", "");
  EXPECT_THAT([&] { DataFolder::Open(folder.Path() / "file/data"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot write to the data folder")));

  DataFolder::Open(folder.Path() / "new/data/");
  EXPECT_EQ(fs::status(DataFolder::Path()).permissions(), fs::perms::owner_all);

  const OpenFile otherCopy(folder.Path(), O_RDONLY);
  ASSERT_EQ(flock(otherCopy.Descriptor(), LOCK_EX | LOCK_NB), 0);
  EXPECT_THAT([&] { DataFolder::Open(folder.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
  EXPECT_THAT(folder.Files(), ElementsAre(leftover, "file"));
}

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
  EXPECT_THROW(DataFolder::Read("notifications.json"), SetAsideError);
  EXPECT_EQ(folder.Content("notifications.json.damaged"), std::string(kMegabyte, ' ') + "{}");
  EXPECT_EQ(folder.Content("notifications.json.damaged2"), std::string(kMegabyte + 1, '['));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("is kept as notifications.json.damaged2")));
}

TEST_F(DataFolderTest, AFileOfTheCacheLargerThanAnyThumbnailIsDeletedWithANotice) {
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
