/*
 * Exercises KellixIO on a temporary data folder: paths, listing, text, archives, pictures, object
 * files and packed bits. Saves may be carried out later by a writer, so the tests wait for the
 * writes before they look at the folder itself or at a failure callback. Failures are mostly
 * checked three ways: by the returned value, by the captured log and by the files left behind,
 * since a failed step must not harm what was stored before.
 */
#include "foundation/kellix_io.h"

#include <gmock/gmock.h>

#include "canvas/area_counts.h"
#include "foundation/unzip_saved_files_for_testing.h"
#include "platform/storage/compression.h"
#include "platform/storage/resources.h"
#include "support/data_folder_test.h"
#include "support/failing_disk.h"

namespace tinsel {
namespace {

using KellixIOTest = DataFolderTest;
using Encoding = KellixIO::ImageEncoding;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The amount of red tells the pictures apart, so a test can see which of several files was loaded.
Bitmap Picture(std::uint8_t red) { return Bitmap::Filled(40, 30, TextureFormat::RGB24, {red, 0, 0, 255}); }

TEST_F(KellixIOTest, PathHelpers) {
  // Spaces and doubled slashes are trimmed and empty later parts skipped, but an empty first part
  // still leaves a leading slash. Without the flag .raw is removed and .jpeg stays; with it .jpeg
  // goes too, and a name without a dot is left whole.
  const std::pair<std::string, std::string> cases[]{
      {KellixIO::GetCombinedPath(" data// ", "clear/", {}, "a"), "data/clear/a"},
      {KellixIO::GetCombinedPath("data", "/"), "data/"},
      {KellixIO::GetCombinedPath("", "a"), "/a"},
      {KellixIO::RemoveExtensionFromFilePath("thumbs/page.raw"), "thumbs/page"},
      {KellixIO::RemoveExtensionFromFilePath("page.jpeg"), "page.jpeg"},
      {KellixIO::RemoveExtensionFromFilePath("page.jpeg", true), "page"},
      {KellixIO::RemoveExtensionFromFilePath("ab", true), "ab"},
      {KellixIO::RemovePathFromFilePath("cache/page.raw"), "page.raw"},
      {KellixIO::RemovePathFromFilePath("page"), "page"},
  };
  for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);
}

TEST_F(KellixIOTest, ListsRenamesAndDeletes) {
  // Missing parents are created along the way, and a directory that already exists counts as
  // success.
  ASSERT_TRUE(KellixIO::CreateDirectory("a/b/c_share.d") && KellixIO::CreateDirectory("a/b"));
  for (const char* file : {"a/x_share.raw", "a/[y]_share.jpg", "a/x_clean.raw", "a/b/z_share.raw"}) {
    ASSERT_TRUE(KellixIO::CreateEmptyFile(file));
  }
  // GetFileList returns bare names from one level, sorted, without directories. Brackets in a
  // pattern are literal, and ? stands for exactly one character, so "[?]*" finds "[y]_share.jpg".
  EXPECT_THAT(*KellixIO::GetFileList("a", "*_share.*"), ElementsAre("[y]_share.jpg", "x_share.raw"));
  EXPECT_THAT(*KellixIO::GetFileList("a/", "[?]*"), ElementsAre("[y]_share.jpg"));
  EXPECT_THAT(*KellixIO::GetFileList("a/b"), ElementsAre("z_share.raw"));
  // GetFilesList can search below the folder and returns full paths; "/" is the data folder
  // itself.
  EXPECT_THAT(KellixIO::GetFilesList("/", "?_share.raw", KellixIO::SearchOption::AllDirectories),
              ElementsAre(folder.Path() / "a/b/z_share.raw", folder.Path() / "a/x_share.raw"));
  EXPECT_EQ(KellixIO::GetLastWriteTime("a/x_share.raw"), Time::Now());

  // Deleting stays on one level, so a/b/z_share.raw survives. A missing folder or file is no error
  // here: nothing is logged and Delete returns true.
  KellixIO::DeleteFiles("a", "*.raw");
  KellixIO::DeleteFiles("missing", "*");
  EXPECT_TRUE(KellixIO::Delete("missing") && KellixIO::Rename("a/[y]_share.jpg", "y"));
  // Exists is about files: the directory "a" is still there.
  EXPECT_FALSE(KellixIO::Exists("a") || KellixIO::ReadFileStream("missing"));
  EXPECT_THAT(log.Take(), IsEmpty());

  // Renaming onto an existing file is refused, and both files stay.
  EXPECT_FALSE(KellixIO::Rename("y", "a/b/z_share.raw"));
  EXPECT_EQ(KellixIO::GetLastWriteTime("missing"), kMinDateTime);
  EXPECT_FALSE(KellixIO::GetFileList("missing"));
  EXPECT_EQ(log.Take().size(), 3u + 1 + 2);
  EXPECT_THAT(folder.Files(), ElementsAre("a/b/z_share.raw", "y"));
}

TEST_F(KellixIOTest, TextFollowsItsByteOrderMark) {
  using namespace std::string_literals;
  // The same letter as plain UTF-8, as UTF-8 with a mark, and as UTF-16 in both byte orders. The s
  // suffix keeps the zero bytes, at which a plain literal would end.
  for (const std::string& stored : {"é"s, "\xEF\xBB\xBFé"s, "\xFF\xFE\xE9\0"s, "\xFE\xFF\0\xE9"s}) {
    *KellixIO::CreateFileStream("text") << stored;
    EXPECT_EQ(KellixIO::ReadText("text"), "é");
  }
  EXPECT_TRUE(KellixIO::SecureWriteText("text", ""));
  EXPECT_EQ(KellixIO::ReadText("text"), "");
}

TEST_F(KellixIOTest, NothingLeadsOutOfTheDataFolder) {
  folder.Put("outside.txt", "kept");
  // Opened one level down, so that there is a file outside the data folder which a wrong path
  // could reach.
  DataFolder::Open(folder.Path() / "data");
  // In the second path x and the first ".." cancel out, which leaves one step above the folder
  // despite the leading slash.
  for (const char* path : {"../outside.txt", "/x/../../outside.txt"}) {
    EXPECT_FALSE(KellixIO::Exists(path) || KellixIO::ReadBytes(path) || KellixIO::WriteText(path, "x") ||
                 KellixIO::Delete(path) || KellixIO::Rename(path, "in") || KellixIO::CreateFileStream(path));
    KellixIO::SaveTextureBinary(Picture(1), path);
  }
  EXPECT_FALSE(KellixIO::CreateDirectory("../made") || KellixIO::GetFileList(".."));
  // DeleteFiles returns no result to check, so it throws where the calls above return a failure.
  EXPECT_ANY_THROW(KellixIO::DeleteFiles("..", "*"));

  // The archive "works" unpacks well in another test, so here it is the target ".." that has to
  // stop it.
  for (const auto& [archive, target] : {std::pair{"climbing", ""}, {"absolute", ""}, {"works", ".."}}) {
    KellixIO::WriteBytes("a.zip", FileBytes(fmt::format("fixtures/archives/{}.zip", archive)));
    log.Take();
    EXPECT_FALSE(KellixIO::UnzipFile("a.zip", target));
    EXPECT_THAT(log.Take(), Contains(StartsWith("KellixIO: Error unzipping file")));
  }
  // A picture save may still be under way; without the wait a file written outside could turn up
  // after the check.
  DataFolder::WaitForWrites();
  EXPECT_THAT(folder.Files(), ElementsAre("data/a.zip", "outside.txt"));
  EXPECT_EQ(folder.Content("outside.txt"), "kept");
}

TEST_F(KellixIOTest, UnpacksATestersSavedFiles) {
  const TemporaryFolder config;
  Resources::SetFolders(config.Path());
  EXPECT_ANY_THROW(UnzipSavedFilesForTesting().UnzipSavedFiles());

  // The resource savedfiles.bytes is put into the data folder as savedfiles.zip, unpacked there
  // and kept. Empty directories are created too, although the list of files does not show them.
  std::filesystem::copy("fixtures/archives/works.zip", config.Path() / "savedfiles.bytes");
  UnzipSavedFilesForTesting().UnzipSavedFiles();
  EXPECT_THAT(folder.Files(), ElementsAre("clear/deep/a.txt", "savedfiles.zip", "top.txt"));
  EXPECT_EQ(folder.Content("clear/deep/a.txt"), std::string(100, 'a'));
  EXPECT_TRUE(KellixIO::DirectoryExists("empty"));
}

TEST_F(KellixIOTest, AnyPrefersRawThenJpgThenPng) {
  EXPECT_FALSE(KellixIO::ExportTextureToImageFormat(Picture(1), "p", Encoding::RAW));
  EXPECT_FALSE(KellixIO::ExportTextureToImageFormat(Picture(1), "p", Encoding::Unknown));
  EXPECT_FALSE(KellixIO::ImportImage("p", Encoding::Any));

  // The encoding decides the extension: this writes p.png, not p.raw. A PNG on its own can be
  // imported with Any, but ExistsPreferredImage does not report it.
  ASSERT_TRUE(KellixIO::ExportTextureToImageFormat(Picture(10), "p.raw", Encoding::PNG));
  EXPECT_EQ(KellixIO::ImportImage("p", Encoding::Any), Picture(10));
  EXPECT_EQ(KellixIO::ExistsPreferredImage("p"), Encoding::Unknown);

  // Any exports as JPG, hence the tolerance of 2. The import ignores the .png in the name and
  // takes the JPG, as the PNG has a red of 10.
  ASSERT_TRUE(KellixIO::ExportTextureToImageFormat(Picture(100), "p.raw", Encoding::Any));
  EXPECT_NEAR(KellixIO::ImportImage("p.png", Encoding::Any).value().At(0, 0).r, 100, 2);

  // Two saves in a row to one file: the import that follows must see the later one.
  KellixIO::SaveTextureBinary(Picture(199), "p.raw", true, 9);
  KellixIO::SaveTextureBinary(Picture(200), "p.raw");
  EXPECT_EQ(KellixIO::ImportImage("p", Encoding::Any), Picture(200));
  EXPECT_EQ(KellixIO::ImportImage("p", Encoding::PNG), Picture(10));
  // ReadTextureBinary returns the stored, compressed bytes, fewer than the 40 * 30 * 3 = 3600 of
  // the pixels.
  EXPECT_LT(KellixIO::ReadTextureBinary("p.raw").value().size(), Picture(200).pixels.size());
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(KellixIOTest, OnlyAPictureThatWasReadAndFoundDamagedIsDeleted) {
  for (const char* file : {"a.raw", "b.png"}) folder.Put(file, "damaged");
  // With a disk that cannot be read, nothing is known about the content, so the files must stay
  // even though deleting is asked for.
  DataFolder::UseDisk(std::make_shared<UnreadableDisk>());
  EXPECT_FALSE(KellixIO::ImportImage("a", Encoding::Any, true) || KellixIO::ImportImage("b", Encoding::Any, true));
  DataFolder::UseDisk(std::make_shared<Disk>());
  // Now the damage is read, but neither of these calls deletes the file.
  EXPECT_FALSE(KellixIO::GetBinaryTexture("a.raw") || KellixIO::ImportImage("b", Encoding::Any));
  EXPECT_THAT(folder.Files(), ElementsAre("a.raw", "b.png"));

  log.Take();
  // Importing as RAW deletes a damaged file without being asked, while PNG has the flag set. The
  // right side runs because the left one is false.
  EXPECT_FALSE(KellixIO::ImportImage("a", Encoding::RAW) || KellixIO::ImportImage("b", Encoding::PNG, true));
  EXPECT_THAT(log.Take(), ElementsAre(StartsWith("Error Reading RAW image: "),
                                      StartsWith("Error Reading RAW image: " + folder.Path().string()),
                                      StartsWith("KellixIO: Error loading image into texture format: ")));
  EXPECT_THAT(folder.Files(), IsEmpty());
}

// A save hands the pictures that it keeps until they are written to the writer, which encodes them where they are.
TEST_F(KellixIOTest, APictureSharedWithABatchIsWrittenWithoutACopy) {
  const auto picture = std::make_shared<const Bitmap>(Picture(3));
  const std::pair<std::function<void(FileBatch&)>, Encoding> kinds[]{
      {[&](FileBatch& batch) { KellixIO::SaveTextureBinary(batch, picture, "p.raw", 6); }, Encoding::RAW},
      {[&](FileBatch& batch) { KellixIO::ExportTextureToImageFormat(batch, picture, "p.png", Encoding::PNG); },
       Encoding::PNG},
  };
  for (const auto& [add, encoding] : kinds) {
    FileBatch batch;
    add(batch);
    // One reference is held here and one by the batch; a copy of the pixels would leave the count
    // at 1. After Apply the batch must have let go.
    EXPECT_EQ(picture.use_count(), 2);
    EXPECT_FALSE(DataFolder::Apply(std::move(batch)));
    EXPECT_EQ(picture.use_count(), 1);
    EXPECT_EQ(KellixIO::ImportImage("p", encoding), *picture);
  }
}

TEST_F(KellixIOTest, APictureThatCannotBeEncodedKeepsTheOldFileAndIsReported) {
  KellixIO::SaveTextureBinary(Picture(1), "p.raw");
  Bitmap cut = Picture(2);
  cut.pixels.pop_back();
  // Two ways to fail while encoding: a sound picture with a compression level that does not exist,
  // and a picture one byte short.
  for (const auto& [picture, level] : {std::pair{Picture(2), 99}, {cut, 1}}) {
    FileBatch batch;
    KellixIO::SaveTextureBinary(batch, picture, "p.raw", level);
    std::string failedFile;
    KellixIO::Submit(std::move(batch), [&](const auto& failure) { failedFile = failure.value().path; });
    // The callback writes to failedFile, a local of this round, so it has to have run before the
    // round ends.
    DataFolder::WaitForWrites();
    EXPECT_EQ(failedFile, "p.raw");
    EXPECT_THAT(log.Take(), Contains("KellixIO: Error writing file: " + (folder.Path() / "p.raw").string()));
    EXPECT_EQ(KellixIO::ImportImage("p", Encoding::RAW), Picture(1));
  }
}

TEST_F(KellixIOTest, ObjectFilesHoldTheObjectAsItWasAtTheCall) {
  const AreaCounts first{{"page", 1}};
  AreaCounts counts = first;
  KellixIO::WriteObjectToBinaryFile("zipped", counts);
  KellixIO::WriteObjectToBinaryFile("plain", counts, false, true);
  // Changed after the calls, so a writer that looked at the object later would store 2 in the
  // files.
  counts["page"] = 2;
  // Appends to the unzipped file. Reading returns the first object, while the size shows that both
  // are there.
  KellixIO::WriteObjectToBinaryFile("plain", counts, false, true);

  EXPECT_EQ(KellixIO::ReadObjectFromBinaryFile<AreaCounts>("zipped"), first);
  EXPECT_EQ(KellixIO::ReadObjectFromBinaryFile<AreaCounts>("plain", false), first);
  EXPECT_EQ(folder.Content("plain.bytes").size(), 2 * KellixIO::ObjectToByteArray(first).size());
  // Unzipped content read as zipped throws instead of returning an empty object.
  EXPECT_ANY_THROW(KellixIO::ReadObjectFromBinaryFile<AreaCounts>("plain"));
  EXPECT_EQ(log.Take().size(), 2u);
}

TEST_F(KellixIOTest, BitsArePackedLowestFirst) {
  const auto stored = [](const std::vector<bool>& bits) {
    KellixIO::SavBitArray(bits, "bits");
    return Decompress(DataFolder::Read("bits"), 10);
  };
  // Bits 1 and 2 give 2 + 4 = 6, and the ninth bit starts a second byte with the value 1. No bits
  // at all still store one zero byte.
  EXPECT_THAT(stored({0, 1, 1, 0, 0, 0, 0, 0, 1}), ElementsAre(6, 1));
  EXPECT_THAT(stored({}), ElementsAre(0));
}

}  // namespace
}  // namespace tinsel
