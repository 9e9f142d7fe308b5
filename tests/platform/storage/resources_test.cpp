#include "platform/storage/resources.h"

#include <gmock/gmock.h>

#include "support/data_folder_test.h"

namespace tinsel {
namespace {

using testing::ElementsAre;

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
  EXPECT_THAT(Resources::List("sheet/"), ElementsAre("sheet/a", "sheet/b", "sheet/c"));
  EXPECT_EQ(Resources::List("sheet", Resources::Depth::WithSubfolders).back(), "sheet/more/d");
  EXPECT_FALSE(Resources::LoadBytes("sheet") || Resources::LoadBytes("missing"));
  EXPECT_THAT(log.Take(), ElementsAre());

  EXPECT_FALSE(Resources::LoadBitmap("sheet/more/d"));
  EXPECT_EQ(log.Take().size(), 1u);
}

TEST_F(ResourcesTest, NoPathLeavesTheFolder) {
  folder.Put("secret.txt", "secret");
  folder.Put("shipped/sub/a.txt", "");
  for (const std::string& path : {std::string("../secret"), std::string("sub/../../secret.txt"),
                                  (folder.Path() / "secret.txt").string(), std::string("sub/a.txt\0x", 11)}) {
    EXPECT_FALSE(Resources::Exists(path)) << path;
  }
  EXPECT_THAT(Resources::List(".."), ElementsAre());
}

}  // namespace
}  // namespace tinsel
