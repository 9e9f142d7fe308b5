#include <random>

#include "drive/creator_journey.h"
#include "drive/journey.h"
#include "startup/page_ids.h"
#include "support/long_run.h"
#include "support/saving_test.h"
#include "whole_app/folder_image.h"

namespace tinsel {
namespace {

using namespace testing;

enum class Damage { Halved, Emptied, Noise, Flecked, Missing, Folder };
constexpr int kDamages = 6;

/// A data folder with every kind of file in it. The parameter says whether works are saved in the raw form.
class DamageTest : public SavingTest, public WithParamInterface<bool> {
 protected:
  DamageTest() {
    options.engine.screen = {720, 1280};
    if (!GetParam()) ConfigureRemote(R"({"save_as_raw": false})");
    Start();
    OpenBlankSheet(*driver);
    DragOnCanvas({{100, 100}, {400, 300}});
    bystander = GoHome();

    OpenPage(*driver, page);
    Fill({20, 20}, kBlue);
    victim = GoHome();

    OpenCreator(*driver);
    DrawInCreator(*driver, {{50, 0}, {200, 100}, {300, 0}});
    Tap("CreatorOK"), Tap("Yes");
    driver->WaitFor("ToolFill");
    WaitForCanvas(*driver);
    Fill({20, 20}, kGreen);
    colouredDesign = GoHome();
    Tap("NewColoring"), Tap("Santa");
    driver->Wait(3);
    driver.reset();
  }

  /// One file of each kind: all but those of the other works and the thumbnails of other pages.
  std::vector<std::string> FilesToDamage() const {
    std::vector<std::string> files;
    for (const std::string& file : data.Files()) {
      const bool isOfOtherPage = file.starts_with("cache/") && !file.starts_with("cache/" + page);
      if (isOfOtherPage || file.starts_with(bystander) || file.starts_with(colouredDesign)) continue;
      // The form changes nothing but the pictures of works.
      if (file != "grid.png" && (GetParam() || file.starts_with(victim))) files.push_back(file);
    }
    return files;
  }

  void Inflict(Damage damage, const std::string& file) {
    std::string content = data.Content(file);
    std::filesystem::remove(data.Path() / file);
    switch (damage) {
      case Damage::Halved:
        content.resize(content.size() / 2);
        break;
      case Damage::Emptied:
        content.clear();
        break;
      case Damage::Noise:
        std::ranges::generate(content, std::ref(random));
        break;
      case Damage::Flecked:
        for (int i = 0; i < 3; ++i) content[random() % content.size()] ^= 1 << random() % 8;
        break;
      case Damage::Missing:
        return;
      case Damage::Folder:
        return data.Put(file + "/inside", content);
    }
    data.Put(file, content);
  }

  /// Answers whether the gallery has the work and its fill layer opens.
  bool Opens(const std::string& work) {
    const std::string name = work.substr(work.rfind('/') + 1);
    Tap("Gallery");
    driver->Wait(2);
    bool opens = driver->CanTouch(name);
    if (opens) {
      Tap(name);
      driver->Wait(3);
      opens = State().screen == "canvas" && State().page == name && !Drawer().BoolCanvasClear();
    }
    if (State().popup != "none") Tap("Understood");
    GoHome();
    return opens;
  }

  const std::string page = PageIdsOfCategory("Santa").front();
  std::string victim, bystander, colouredDesign;
  std::mt19937 random;
};

TEST_P(DamageTest, TheAppStartsAndTheOtherWorksAreUntouched) {
  const FolderImage intact = ImageOf(data);
  const std::vector<std::string> files = FilesToDamage();
  ASSERT_THAT(files, IsSupersetOf({victim + (GetParam() ? "_clean.raw" : "_clean.png"), victim + "_data.zip"}));

  // The short run gives each file one damage, the long run all of them.
  int turn = 0;
  for (const std::string& file : files) {
    RecordProperty(file, "damaged");
    for (int left = IsLongRun() ? kDamages : 1; left > 0; --left) {
      const int damage = turn++ % kDamages;
      SCOPED_TRACE(file + ", damage " + std::to_string(damage));
      Restore(data, intact);
      Inflict(static_cast<Damage>(damage), file);

      Start();
      const bool victimOpens = Opens(victim), designOpens = Opens(colouredDesign);
      EXPECT_TRUE(victimOpens || file.starts_with(victim + "_clean"));
      EXPECT_TRUE(designOpens || file.starts_with("createdMandala/"));
      EXPECT_TRUE(Opens(bystander));
      Tap("NewColoring"), Tap("Santa");
      driver->Wait(2);
      driver->Quit();
      EXPECT_EQ(driver->ErrorCount(), 0);
      driver.reset();

      const FolderImage after = ImageOf(data);
      for (const std::string& work : {victim, bystander, colouredDesign}) {
        EXPECT_TRUE(file.starts_with(work) || Below(after, work) == Below(intact, work)) << work << " has changed";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, DamageTest, Bool(), [](const auto& info) { return info.param ? "Raw" : "Encoded"; });

}  // namespace
}  // namespace tinsel
