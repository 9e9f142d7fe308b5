/*
 * Starts the app with a configured font file that is not a font, and checks that labels in the
 * default font still have a width and that one log line tells of the replacement.
 */
#include "platform/scene/scene_object.h"
#include "platform/text/font.h"
#include "platform/ui/label.h"
#include "support/app_test.h"
#include "support/log_capture.h"

namespace tinsel {
namespace {

using testing::HasSubstr;

using ReplacedFontTest = AppTest;

TEST_F(ReplacedFontTest, AFontOfTheConfigurationThatDoesNotOpenGivesWayToTheShippedOneWithOneLine) {
  const std::string file(Font().File());
  Configure("Fonts/" + file, "no font at all");
  LogCapture log;
  Start();
  driver->Wait(2);

  int shown = 0;
  for (const Label* label : FindComponents<Label>()) {
    if (label->Text().empty() || !label->IsActiveAndEnabled() || label->GetFont() != Font()) continue;
    SCOPED_TRACE(label->Object().Path());
    EXPECT_GT(label->RenderedValues().x, 0);
    ++shown;
  }
  // Without this, the loop would also pass if it had skipped every label.
  EXPECT_GT(shown, 0);
  std::vector<std::string> told;
  for (std::string& line : log.Take()) {
    if (line.find(file) != line.npos) told.push_back(std::move(line));
  }
  EXPECT_THAT(told, testing::ElementsAre(HasSubstr("the shipped one is used")));
}

}  // namespace
}  // namespace tinsel
