/*
 * Checks how a resource path is resolved over two folders, where a file in the configuration
 * folder hides the shipped one of the same path. The tests write files into a temporary folder,
 * load them through Resources, and then take the captured log, which must hold one line for each
 * refused file and none for a normal load. Limits on size depend on the folder and the kind of
 * file, and no path may lead out of the folders.
 */
#include "platform/storage/resources.h"

#include <gmock/gmock.h>

#include "platform/storage/image_codec.h"
#include "support/data_folder_test.h"

namespace tinsel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ResourcesTest : public DataFolderTest {
 protected:
  ResourcesTest() { Resources::SetFolders(folder.Path() / "shipped", folder.Path() / "config"); }
};

TEST_F(ResourcesTest, ConfigurationFilesReplaceShippedOnes) {
  folder.Put("shipped/sheet/b.json", "shipped");
  folder.Put("shipped/sheet/c.frag", "shader");
  folder.Put("shipped/sheet/more/d.png", "no picture");
  folder.Put("config/sheet/b.json", "replaced");
  folder.Put("config/sheet/a.bytes", "added");

  EXPECT_EQ(Resources::LoadText("sheet/b"), "replaced");
  EXPECT_EQ(Resources::LoadText("sheet/c.frag"), "shader");
  // Both folders are merged, sorted and stripped of extensions: b exists twice but is listed once,
  // and more/d is left out because it lies deeper.
  EXPECT_THAT(Resources::List("sheet/"), ElementsAre("sheet/a", "sheet/b", "sheet/c"));
  EXPECT_EQ(Resources::List("sheet", Resources::Depth::WithSubfolders).back(), "sheet/more/d");
  // Neither a folder nor a missing file has bytes, and asking for them logs nothing.
  EXPECT_FALSE(Resources::LoadBytes("sheet") || Resources::LoadBytes("missing"));
  EXPECT_THAT(log.Take(), ElementsAre());

  EXPECT_FALSE(Resources::LoadBitmap("sheet/more/d"));
  EXPECT_EQ(log.Take().size(), 1u);
}

TEST_F(ResourcesTest, PicturesOfTheConfigurationAndAdvertsHaveAsManyPixelsAsTheyNeed) {
  // 2048 x 4097 is 2,048 pixels more than 8 x 1024 x 1024, and 4096 x 4097 is 4,096 more than 16 x
  // 1024 x 1024. The shipped folder takes the larger, configured Images take only the smaller, and
  // adverts refuse even that.
  const Bytes large = EncodePng(Bitmap::Filled(2048, 4097, TextureFormat::RGB24));
  const Bytes larger = EncodePng(Bitmap::Filled(4096, 4097, TextureFormat::RGB24));
  struct Case {
    const char* file;
    const Bytes& picture;
    bool opens;
  };
  const Case cases[] = {{"shipped/Images/b.png", larger, true},
                        {"config/Images/b.png", large, true},
                        {"config/Images/c.png", larger, false},
                        {"config/adverts/full/b.png", large, false}};
  for (const auto& [file, picture, opens] : cases) {
    SCOPED_TRACE(file);
    folder.Put(file, AsText(picture));
    // Drops the first folder, so "config/Images/b.png" is asked for as "Images/b.png".
    const std::string_view path = std::string_view(file).substr(std::string_view(file).find('/') + 1);
    EXPECT_EQ(Resources::LoadBitmap(path).has_value(), opens);
    EXPECT_THAT(log.Take(), testing::SizeIs(opens ? 0 : 1));
  }
}

TEST_F(ResourcesTest, AFileOfTheConfigurationLargerThanAnyOfItsKindGivesWayToTheShippedOne) {
  constexpr std::size_t kKilobyte = 1024;
  const struct {
    const char* path;
    std::size_t most;
    bool isShipped;
  } cases[] = {{"edition.json", 1024 * kKilobyte, true},
               {"remote_config.json", 1024 * kKilobyte, true},
               {"translations/fr.json", 4096 * kKilobyte, true},
               {"shaders/UI/a.frag", 1024 * kKilobyte, true},
               {"adverts/full/a.txt", 64 * kKilobyte, false}};
  for (const auto& [path, most, isShipped] : cases) {
    SCOPED_TRACE(path);
    if (isShipped) folder.Put(std::string("shipped/") + path, "shipped");
    folder.Put(std::string("config/") + path, std::string(most, '#'));
    // The limit itself is still allowed: 65,536 characters load for the advert and 65,537 do not.
    // This load must log nothing, as the single line expected below covers both loads.
    EXPECT_EQ(Resources::LoadText(path)->size(), most);

    folder.Put(std::string("config/") + path, std::string(most + 1, '#'));
    EXPECT_EQ(Resources::LoadText(path), isShipped ? std::optional<std::string>("shipped") : std::nullopt);
    const testing::Matcher<std::string> saysWhatIsUsed =
        isShipped ? testing::Matcher<std::string>(HasSubstr("the shipped one is used")) : Not(HasSubstr("shipped"));
    EXPECT_THAT(log.Take(),
                ElementsAre(AllOf(HasSubstr("config/" + std::string(path) + " is larger than"), saysWhatIsUsed)));
  }
}

TEST_F(ResourcesTest, NoPathLeavesTheFolder) {
  folder.Put("secret.txt", "secret");
  folder.Put("shipped/sub/a.txt", "");
  // The last path is 11 characters with a null after "sub/a.txt". The explicit length keeps the
  // null in the string; a lookup that stopped there would find the file put above.
  for (const std::string& path : {std::string("../secret"), std::string("sub/../../secret.txt"),
                                  (folder.Path() / "secret.txt").string(), std::string("sub/a.txt\0x", 11)}) {
    EXPECT_FALSE(Resources::Exists(path)) << path;
  }
  EXPECT_THAT(Resources::List(".."), ElementsAre());
}

}  // namespace
}  // namespace tinsel
