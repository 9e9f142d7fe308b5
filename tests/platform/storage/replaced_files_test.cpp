/*
 * Puts files that cannot be used into the app's configuration, one per round, and checks that the
 * shipped file takes over. Each round starts or restarts the app, taps two named items, looks for
 * labels that still have a rendered width, and expects one log line that names the file and says
 * why it was passed over.
 */
#include "platform/scene/scene_object.h"
#include "platform/storage/resources.h"
#include "platform/text/font.h"
#include "platform/ui/label.h"
#include "support/app_test.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace tinsel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

using ReplacedFilesTest = AppTest;

TEST_F(ReplacedFilesTest, AFileOfTheConfigurationThatCannotServeGivesWayToTheShippedOneWithOneLine) {
  const std::string font = "Fonts/" + std::string(Font().File());
  const std::string vertex = "shaders/common/vertex.glsl";
  // The shader is the shipped one followed by 1 << 20 = 1,048,576 spaces, so it is refused for its
  // size and not for its text.
  const struct {
    std::string file;
    std::string content;
    const char* why;
  } cases[] = {{font, "no font at all", "does not open"},
               {vertex, std::string(AsText(FileBytes(Resources::DefaultFolder() / vertex))) + std::string(1 << 20, ' '),
                "is larger than 1 MB"}};
  for (const auto& [file, content, why] : cases) {
    SCOPED_TRACE(file);
    Configure(file, content);
    LogCapture log;
    if (driver) {
      Restart();
    } else {
      Start();
    }
    Tap("NewColoring");
    Tap("Santa");
    driver->Wait(2);

    int shown = 0;
    for (const Label* label : FindComponents<Label>()) {
      if (label->Text().empty() || !label->IsActiveAndEnabled() || label->GetFont() != Font()) continue;
      SCOPED_TRACE(label->Object().Path());
      EXPECT_GT(label->RenderedValues().x, 0);
      ++shown;
    }
    EXPECT_GT(shown, 0);
    std::vector<std::string> told;
    for (std::string& line : log.Take()) {
      if (line.find(file) != line.npos) told.push_back(std::move(line));
    }
    EXPECT_THAT(told, testing::ElementsAre(AllOf(HasSubstr(why), HasSubstr("the shipped one is used"))));
    // Taken away again, so that the next round has one unusable file and not two.
    std::filesystem::remove(config.Path() / file);
  }
}

}  // namespace
}  // namespace tinsel
