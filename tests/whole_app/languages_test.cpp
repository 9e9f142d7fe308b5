/*
 * Takes the app through its screens once for each language, on a narrow phone screen, and reads
 * the labels on the way. The route is one long journey: each call of Visit goes on from the screen
 * where the step before it ended, so steps can't be moved or dropped singly.
 */
#include "drive/creator_journey.h"
#include "platform/text/localization.h"
#include "platform/ui/label.h"
#include "startup/page_ids.h"
#include "support/colouring_test.h"

namespace tinsel {
namespace {

class EveryLanguage : public ColouringTest, public testing::WithParamInterface<Localization::Language> {
 protected:
  /// Taps the controls in turn, and after each reads every label that is up.
  void Visit(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      Tap(name);
      driver->Wait(2);
      for (const Label* label : FindComponents<Label>()) {
        // Empty and inactive labels are passed over, as there is nothing of them to see.
        if (label->Text().empty() || !label->IsActiveAndEnabled()) continue;
        SCOPED_TRACE(fmt::format("after {}: {} \"{}\"", name, label->Object().Path(), label->Text()));
        EXPECT_FALSE(label->Overflows());
        // A label may have no term, but one that names a term must find it.
        EXPECT_TRUE(label->Term().empty() || Localization::HasTerm(label->Term()));
      }
    }
  }
};

TEST_P(EveryLanguage, NoScreenClipsALabelOrLacksATextOnTheNarrowestPhone) {
  options.engine.screen = {1080, 2400};
  options.language = GetParam().code;
  Start();
  // Had the start settled on another language, the walk could pass without testing the one it is
  // named for.
  ASSERT_EQ(Localization::CurrentLanguage().code, GetParam().code);

  const std::string page = PageIdsOfCategory("Santa").front();
  Visit({"Gallery", "Back", "Design"});
  DrawInCreator(*driver, {{50, 50}, {200, 100}});
  Visit({"Clear", "Yes"});
  driver->Back();
  Visit({"NewColoring", "Santa", page});
  TapCanvas(*driver, State().canvas / 2);
  Visit({"FillStyle", "FillStyle", "CustomColor", "Close", "ToolLine", "LineStyle", "ToolStamp", "ToolText"});
  Visit({"OK", "TabOutline", "TabFilter", "TabVignette", "Next", "Done"});
  Visit({"Gallery", "Share", "Close", "Back", "NewColoring", "Santa", page});
}

INSTANTIATE_TEST_SUITE_P(, EveryLanguage,
                         testing::ValuesIn(Localization::Languages().begin(), Localization::Languages().end()),
                         [](const auto& test) {
                           // googletest wants letters, digits and underscores in a test name, so a
                           // code like pt-BR would become ptBR.
                           std::string name(test.param.code);
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace tinsel
