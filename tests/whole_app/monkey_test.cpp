#include "drive/monkey.h"

#include <fmt/format.h>

#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "canvas/drawer_main.h"
#include "drive/canvas_journey.h"
#include "drive/reach.h"
#include "library/save_load.h"
#include "library/saving/work_files.h"
#include "platform/scene/application.h"
#include "platform/storage/image_codec.h"
#include "screens/window_manager.h"
#include "startup/page_ids.h"
#include "support/app_test.h"
#include "support/edition_file.h"
#include "support/long_run.h"

namespace tinsel {
namespace {

constexpr Vec2i kScreens[] = {{720, 1280}, {1080, 1920}, {1080, 2400}, {1600, 2560}};
constexpr int kActionsBetweenChecks = 250;
constexpr int kActionsBetweenDrawnFrames = 25;

/// One of the 32 combinations of screen, layout, adverts and build. Its number is also its seed.
struct Setting {
  int number;

  Vec2i Screen() const { return kScreens[number % 4]; }
  const char* Layout() const { return number & 4 ? "UI2020" : "UI2021"; }
  bool HasAdverts() const { return number & 8; }
  bool IsBeta() const { return number & 16; }
};

void PrintTo(const Setting& setting, std::ostream* out) {
  *out << fmt::format("{}x{}_{}_{}_{}", setting.Screen().x, setting.Screen().y, setting.Layout(),
                      setting.HasAdverts() ? "adverts" : "plain", setting.IsBeta() ? "beta" : "release");
}

/// The short run has four, in which each screen and each pair of the other choices occurs.
bool IsInTheShortRun(const Setting& setting) {
  return std::ranges::count(std::array{0, 1 + 4 + 8, 2 + 8 + 16, 3 + 4 + 16}, setting.number) > 0;
}

/// All of them, whichever run this is: the list of tests is made once, before a run says whether it is long.
std::vector<Setting> Settings() {
  std::vector<Setting> all;
  for (int number = 0; number < 32; ++number) all.push_back({number});
  return all;
}

class MonkeyTest : public AppTest, public testing::WithParamInterface<Setting> {
 protected:
  MonkeyTest() {
    const Setting setting = GetParam();
    options.engine = {setting.Screen(), setting.IsBeta() ? "1.0.1" : "1.0.0", std::uint64_t(setting.number)};
    showsHints = true;
    ConfigureRemote(fmt::format(R"({{"ui_version_for_coloring": "{}"}})", setting.Layout()));
    if (!setting.HasAdverts()) return;
    Configure("edition.json", EditionWith(R"({"adUnits": {"banner": "house", "interstitial": "house"}})"));
    Configure("adverts/house/advert.png", AsText(EncodePng(Bitmap::Filled(90, 90, TextureFormat::RGB24))));
    Configure("adverts/house/advert.txt", "https://www.example.org/offer");
  }

  /// Declines what is asked and presses the back key, as a person would, until `hasArrived`.
  bool BackOutUntil(const std::function<bool()>& hasArrived) {
    for (int tries = 0; tries < 12; ++tries) {
      if (driver->HasQuit()) driver->Restart();
      driver->Wait(3);
      if (driver->HasQuit()) continue;
      if (hasArrived()) return true;
      if (!TapIfThere("Accept") && !TapIfThere("No")) driver->Back();
    }
    return false;
  }

  bool TapIfThere(std::string_view name) {
    if (!driver->CanTouch(name)) return false;
    driver->Tap(name);
    return true;
  }

  /// The index can be reached, and from there a sheet that takes a stroke.
  void CheckNotStuck() {
    ASSERT_TRUE(BackOutUntil([&] { return State().screen == "index" && driver->CanTouch("Blank"); })) << Whereabouts();
    driver->Tap("Blank");
    ASSERT_TRUE(BackOutUntil([&] { return State().screen == "canvas" && driver->CanTouch("Home"); })) << Whereabouts();
    const Vec2 middle = State().canvasRect.Center();
    driver->Drag({middle, middle + 150.f});
    ASSERT_EQ(State().undo, 1) << Whereabouts();
    ASSERT_TRUE(BackOutUntil([&] { return State().screen == "index"; })) << Whereabouts();
  }

  /// Works for the monkey to come upon in the gallery: one whose fill layer has a flipped byte, one whose fill layer
  /// is cut short, one whose page has left the library, one whose record is garbage and one whose composite has a
  /// flipped byte. Answers their paths.
  std::set<std::string> PlantDamagedWorks() {
    const std::vector<std::string> pages = PageIdsOfCategory("Santa");
    std::vector<std::string> works;
    for (int i = 0; i < 5; ++i) {
      OpenPage(*driver, pages[i]);
      TapCanvas(*driver, State().canvas / 2);
      WindowManager::instance()->SwitchToPage(ScreenType::index);
      driver->Wait(3);
      works.push_back(Coloring::CurrentDrawing()->FullPathFilename);
    }
    const std::string withdrawn = "withdrawn" + works[2].substr(pages[2].size());  // With the same stamp.
    const auto flip = [](std::string& content) { content[content.size() / 2] ^= 0xFF; };
    Restart([&] {
      Damage(works[0], {"_clean.raw", "_clean.png"}, flip);
      Damage(works[1], {"_clean.raw", "_clean.png"}, [](std::string& content) { content.resize(content.size() / 2); });
      for (const std::string& file : data.Files()) {
        if (!file.starts_with(works[2])) continue;
        std::filesystem::rename(data.Path() / file, data.Path() / (withdrawn + file.substr(works[2].size())));
      }
      Damage(works[3], {"_data.zip"}, [](std::string& content) { std::ranges::fill(content, 'Z'); });
      Damage(works[4], {"_share.raw", "_share.jpg"}, flip);
    });
    return {works[0], works[1], withdrawn, works[3], works[4]};
  }

  void Damage(const std::string& work, std::initializer_list<const char*> endings,
              const std::function<void(std::string&)>& damage) const {
    for (const char* ending : endings) {
      const std::string file = work + ending;
      if (!data.Files().contains(file)) continue;
      std::string content = data.Content(file);
      damage(content);
      data.Put(file, content);
    }
  }

  std::string Whereabouts() {
    std::string controls;
    for (const ControlInfo& control : driver->Controls()) controls += " " + control.name;
    return fmt::format("on {}, popup {}, within reach:{}", State().screen, State().popup, controls);
  }
};

TEST_P(MonkeyTest, NothingBreaksAndTheIndexStaysWithinReach) {
  if (!IsLongRun() && !IsInTheShortRun(GetParam())) GTEST_SKIP() << "only in the long run";
  const int actions = IsLongRun() ? 6250 : 750;
  Start();
  const std::set<std::string> damaged = PlantDamagedWorks();
  Monkey monkey(*driver, GetParam().number);
  for (int done = kActionsBetweenDrawnFrames; done <= actions; done += kActionsBetweenDrawnFrames) {
    SCOPED_TRACE(fmt::format("after {} actions", done));
    monkey.Run(kActionsBetweenDrawnFrames);
    driver->GetApp().GetGraphics().DrawToWindow(GetParam().Screen() / 4);
    if (done % kActionsBetweenChecks == 0) {
      ASSERT_NO_FATAL_FAILURE(CheckNotStuck());
    }
  }

  for (const auto& [composite, date] : SaveLoad::GETSavedDrawingFileNames()) {
    const std::string work = composite.substr(0, composite.rfind("_share"));
    // A damaged work is mended by the first save over it.
    EXPECT_TRUE((WorkFiles::ReadFillLayer(work) && WorkFiles::ReadComposite(work)) || damaged.contains(work)) << work;
  }

  std::map<std::string, int> visits = monkey.Visits();
  for (const auto& [place, count] : visits) RecordProperty(place, count);
  EXPECT_GT(visits["screen canvas"] + visits["screen MandalCreator"] + visits["screen PostProcessing"], actions / 2);
  if (!IsLongRun()) return;
  for (const char* place : {"screen selectcoloringpage", "screen selectsaveddrawingpage", "screen PostProcessing",
                            "tool fill", "tool line", "tool stamp", "tool text", "keyboard"}) {
    EXPECT_GT(visits[place], 0) << "the monkey never came to " << place;
  }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::ValuesIn(Settings()), testing::PrintToStringParamName());

}  // namespace
}  // namespace tinsel
