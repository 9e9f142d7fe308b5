#include <random>

#include "canvas/canvas_background.h"
#include "drive/creator_journey.h"
#include "drive/journey.h"
#include "foundation/kellix_io.h"
#include "library/saving/work_files.h"
#include "overlays/stamp_object.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/label.h"
#include "screens/popup_manager.h"
#include "startup/page_ids.h"
#include "support/finishing_test.h"
#include "support/log_capture.h"
#include "support/long_run.h"
#include "support/saving_test.h"
#include "whole_app/folder_image.h"

namespace tinsel {
namespace {

using namespace testing;
namespace fs = std::filesystem;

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
      EXPECT_TRUE(Opens(victim));
      EXPECT_TRUE(Opens(colouredDesign));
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

/// Works on the grid whose files were damaged after they were saved.
class DamagedWorkTest : public FinishingTest {
 protected:
  /// A saved work, and canvas pixels of it.
  struct Work {
    std::string path;
    Vec2i coloured, blank;
    std::optional<Vec2i> line;
    Vec2i canvas = State().canvas;

    std::string Tile() const { return path.substr(path.rfind('/') + 1); }
  };

  /// So many times its first size, a stamp hides many of the grid's lines.
  static constexpr float kLargeStampScale = 3.5f;

  DamagedWorkTest() { options.engine.screen = {540, 960}; }

  /// With one red cell; after the effects screen, if `finished`.
  Work SaveRedCell(bool finished = false) {
    OpenPage(*driver, "grid");
    Work work{.coloured = Cell(1, 1), .blank = Cell(4, 4), .line = CanvasPixelOfPage({300, 200})};
    FillFlat(work.coloured, kRed);
    if (!finished) {
      work.path = GoHome();
      return work;
    }
    Finish();
    TapAll({"Next", "Done"});
    driver->Wait(2.5);
    work.path = Drawing().FullPathFilename;
    return work;
  }

  /// A red cell unless `isStampAlone`, and a stamp over a crossing of the grid's lines, whose colour there the answer
  /// holds. A large one hides many of the lines.
  std::pair<Work, Color> SaveStamped(bool finished, bool isLarge = false, bool isStampAlone = false) {
    OpenPage(*driver, "grid");
    Work work{.coloured = Cell(1, 1),
              .blank = isLarge ? Cell(1, 6) : Cell(4, 4),
              .line = CanvasPixelOfPage(isLarge ? Vec2i{700, 500} : Vec2i{300, 200})};
    if (!isStampAlone) FillFlat(work.coloured, kRed);
    const Color stamp = PlaceStamp(*work.line, isLarge);
    Tap("ToolFill");
    if (finished) {
      Finish();
      TapAll({"Next", "Done"});
      driver->Wait(2.5);
      work.path = Drawing().FullPathFilename;
    } else {
      work.path = GoHome();
    }
    return {work, stamp};
  }

  /// Drags a stamp onto the canvas pixel and lets go of it; a large one hides many of the grid's lines. Answers the
  /// stamp's colour there.
  Color PlaceStamp(Vec2i at, bool isLarge = false) {
    Tap("ToolStamp");
    driver->WaitFor("common_sheet_3");
    const Vec2 from = driver->Reach("common_sheet_3"), to = ScreenPointOf(at);
    driver->Drag({from, {from.x, to.y}, to});
    if (isLarge) {
      const Vec2 handle = driver->Reach("StampTurn");
      driver->Drag({handle, to + (handle - to) * 2.f, to + (handle - to) * kLargeStampScale});
    }
    driver->Tap(ScreenPointOf({2, State().canvas.y / 2}));
    driver->Wait(0.5);
    return Color::From(ColorOnScreenAt(at));
  }

  /// With a red line, and a stamp at the work's `line` if `isStamped`.
  Work SaveSheet(bool isStamped = false) {
    OpenBlankSheet(*driver);
    Drawer().ChangeCurColor(kRed);
    DragOnCanvas({{100, 200}, {400, 200}});
    Work work{.coloured = {250, 200}, .blank = {250, 400}};
    if (isStamped) {
      work.line = Vec2i{State().canvas.x * 3 / 4, State().canvas.y / 2};
      PlaceStamp(*work.line);
      Tap("ToolLine");
    }
    work.path = GoHome();
    return work;
  }

  void Flip(const std::string& file) const {
    std::string content = data.Content(file);
    content[content.size() / 2] ^= 0xFF;
    data.Put(file, content);
  }
  void Halve(const std::string& file) const {
    const std::string content = data.Content(file);
    data.Put(file, content.substr(0, content.size() / 2));
  }
  void Remove(const std::string& file) const { std::filesystem::remove(data.Path() / file); }

  /// The kinds of damage that a file of any form may come to.
  enum class Kind { Flipped, CutShort, Emptied, Garbage };
  static constexpr Kind kKinds[]{Kind::Flipped, Kind::CutShort, Kind::Emptied, Kind::Garbage};
  static std::string NameOf(Kind kind) {
    return std::array{"a flipped byte", "cut short", "emptied", "garbage"}[static_cast<int>(kind)];
  }
  void Damage(Kind kind, const std::string& file) const {
    switch (kind) {
      case Kind::Flipped:
        return Flip(file);
      case Kind::CutShort:
        return Halve(file);
      case Kind::Emptied:
        return data.Put(file, "");
      case Kind::Garbage:
        return data.Put(file, std::string(data.Content(file).size(), '\x5A'));
    }
  }

  /// A design of a few strokes, coloured outside them, and the canvas pixel of one of its lines.
  std::pair<Work, std::string> SaveColouredDesign() {
    OpenCreator(*driver);
    DrawInCreator(*driver, {{-200, 0}, {200, 0}});
    TapAll({"CreatorOK", "Yes"});
    driver->WaitFor("ToolFill");
    WaitForCanvas(*driver);
    const std::string design = FolderOf(ColoringPageTypes::CleanLoadedMandala) + Drawing().ColoringPage->Name + ".png";
    const Vec2i middle = State().canvas / 2;
    Work work{.coloured = {10, 10}, .blank = middle + Vec2i{0, 100}, .line = middle + Vec2i{100, 0}};
    FillFlat(work.coloured, kRed);
    work.path = GoHome();
    return {work, design};
  }

  static std::string Notification() { return PopupManager::Instance()->notificationText->Text(); }

  /// Whether the files of the work are as they were.
  bool AreAsIn(const FolderImage& before, const std::string& work) const {
    return Below(ImageOf(data), work) == Below(before, work);
  }

  /// Colours a canvas pixel with the tool that is up, within what may be a canvas of its own, and answers which.
  Vec2i ChangeOn(const Work& work) {
    if (Drawer().ActiveDrawingMode() == DrawingModes::fill) {
      FillFlat(work.blank, kBlue);
      return work.blank;
    }
    const Vec2i at = glm::min(work.blank, State().canvas / 2);
    Drawer().ChangeCurColor(kBlue);
    DragOnCanvas({at - 30, at + 30});
    return at;
  }
};

TEST_F(DamagedWorkTest, AWorkThatCannotBeReadWholeOpensWithWhatRemainsSaysSoAndIsMendedByTheNextSave) {
  Start();
  const Work onPage = SaveRedCell(), finished = SaveRedCell(true), sheet = SaveSheet();
  const FolderImage intact = ImageOf(data);
  const auto both = [&](const std::string& work) {
    Flip(work + "_clean.raw");
    Flip(work + "_share.raw");
  };

  const struct {
    const char* what;
    const Work& work;
    std::function<void()> damage;
    bool keepsColours, keepsLines = true, savesBeside = false;
  } cases[] = {
      {"a flipped byte amid the fill layer", onPage, [&] { Flip(onPage.path + "_clean.raw"); }, true},
      {"a fill layer cut short", onPage, [&] { Halve(onPage.path + "_clean.raw"); }, true},
      {"a page that has left the library", onPage, [&] { Remove("grid.png"); }, true},
      // Its colours hold the effects, which the canvas can't keep as the user made it: the picture stays.
      {"a finished picture without its fill layer", finished, [&] { Remove(finished.path + "_clean.raw"); }, true, true,
       true},
      {"a sheet without its fill layer", sheet, [&] { Flip(sheet.path + "_clean.raw"); }, true, false},
      {"neither picture", onPage, [&] { both(onPage.path); }, false},
      // The gallery makes the composite again from what there is.
      {"neither its page nor its composite", onPage,
       [&] {
         Remove("grid.png");
         Remove(onPage.path + "_share.raw");
       },
       true, false},
      {"neither its page nor any picture", onPage,
       [&] {
         Remove("grid.png");
         both(onPage.path);
       },
       false, false},
  };
  for (const auto& [what, work, damage, keepsColours, keepsLines, savesBeside] : cases) {
    SCOPED_TRACE(what);
    Restart([&] {
      Restore(data, intact);
      damage();
    });
    TapAll({"Gallery"});
    const FolderImage damaged = ImageOf(data);
    TapAll({work.Tile()});
    driver->Wait(2);
    ASSERT_EQ(State().popup, "Notification");
    EXPECT_EQ(Notification(), "Part of this picture could not be read.");
    TapAll({"Understood"});
    ASSERT_TRUE(Drawer().DrawingEnabled());
    EXPECT_EQ(driver->CanTouch("OK"), keepsColours) << "finishing would keep nothing of the user's";
    EXPECT_THAT(ColorOnScreenAt(work.coloured), IsColor(keepsColours ? kRed : kWhite, 40));
    if (work.line) {
      EXPECT_THAT(ColorOnScreenAt(*work.line), IsColor(keepsLines ? kBlack : kWhite, 40));
    }
    EXPECT_TRUE(AreAsIn(damaged, work.path));

    const Vec2i changed = ChangeOn(work);
    const std::string saved = GoHome();
    const std::optional<Bitmap> fillLayer = WorkFiles::ReadFillLayer(saved);
    ASSERT_TRUE(fillLayer);
    EXPECT_THAT(fillLayer->At(changed.x, changed.y), IsColor(kBlue, 40));
    // What can show neither lines nor colours is drawn on a sheet of its own, beside what could not be read.
    EXPECT_EQ(saved == work.path, (keepsColours || keepsLines) && !savesBeside);
    if (keepsColours || keepsLines) {
      // Without lines, a fill takes the whole sheet.
      const Color kept = work.line && !keepsLines ? kBlue : keepsColours ? kRed : kWhite;
      EXPECT_THAT(fillLayer->At(work.coloured.x, work.coloured.y), IsColor(kept, 40));
    }
    if (saved != work.path) {
      EXPECT_TRUE(AreAsIn(damaged, work.path));
    }
  }
}

TEST_F(DamagedWorkTest, WhatADamagedFileTakesWithItTheOthersShowAndKeep) {
  Start();
  const auto [stamped, stamp] = SaveStamped(false);
  const auto [large, largeStamp] = SaveStamped(false, true);
  const Work finished = SaveStamped(true).first;
  Remote(R"("save_as_raw": false)");
  Restart();
  const Work encoded = SaveStamped(false).first;
  ASSERT_TRUE(data.Files().contains(encoded.path + "_share.jpg"));
  const FolderImage intact = ImageOf(data);
  const auto placedStamps = [] {
    return CanvasBackground::Instance()->textAndStampContainer->Object().GetAllInChildren<StampObject>().size();
  };

  const struct {
    const char* what;
    const Work& work;
    std::string file;
    /// Whether a line tells the user, the stamp is one that can be moved, and what is drawn goes to a new work beside.
    bool isTold, isStampPlaced, savesBeside;
    Color stampColor;
  } files[] = {
      // The composite still shows the stamp, which comes back in the colours.
      {"the record", stamped, stamped.path + "_data.zip", true, false, true, stamp},
      {"the record of a stamp over many lines", large, large.path + "_data.zip", true, false, true, largeStamp},
      // The stamp comes back from the record, over colours out of the composite that carry the effects: the finished
      // picture stays as it is.
      {"the fill layer of a finished picture", finished, finished.path + "_clean.raw", true, true, true, stamp},
      // The record gives back the stamp, and the canvas makes the composite again with it.
      {"the composite", stamped, stamped.path + "_share.raw", false, true, false, stamp},
      {"a JPEG composite", encoded, encoded.path + "_share.jpg", false, true, false, stamp},
  };
  for (const auto& [what, work, file, isTold, isStampPlaced, savesBeside, stampColor] : files) {
    for (const Kind kind : kKinds) {
      SCOPED_TRACE(std::string(what) + ", " + NameOf(kind));
      Restart([&] {
        Restore(data, intact);
        Damage(kind, file);
      });
      TapAll({"Gallery"});
      const FolderImage damaged = ImageOf(data);
      TapAll({work.Tile()});
      driver->Wait(2);
      EXPECT_EQ(State().popup == "Notification", isTold);
      if (isTold) {
        EXPECT_EQ(Notification(), "Part of this picture could not be read.");
        TapAll({"Understood"});
      }
      EXPECT_THAT(ColorOnScreenAt(work.coloured), IsColor(kRed, 40));
      EXPECT_THAT(ColorOnScreenAt(*work.line), IsColor(stampColor, 40)) << "the page's lines run through the stamp";
      EXPECT_EQ(placedStamps(), isStampPlaced ? 1u : 0u);
      if (isStampPlaced) {
        // Nothing of the stamp is left in the colours beneath it.
        EXPECT_THAT(Pictures().first.At(work.line->x + 20, work.line->y + 20), IsColor(kWhite, 40));
      }
      if (file.find(AdditiveSavedFile) != std::string::npos) {
        // Made again as soon as the work is open, with the stamp.
        const std::optional<Bitmap> composite = WorkFiles::ReadComposite(work.path);
        ASSERT_TRUE(composite);
        EXPECT_THAT(composite->At(work.line->x, work.line->y), IsColor(stampColor, 40));
      }

      const Vec2i changed = ChangeOn(work);
      const std::string saved = GoHome();
      EXPECT_EQ(saved != work.path, savesBeside);
      if (savesBeside) {
        EXPECT_TRUE(AreAsIn(damaged, work.path));
      }
      const std::optional<Bitmap> fillLayer = WorkFiles::ReadFillLayer(saved);
      ASSERT_TRUE(fillLayer);
      EXPECT_THAT(fillLayer->At(changed.x, changed.y), IsColor(kBlue, 40));
      EXPECT_THAT(fillLayer->At(work.coloured.x, work.coloured.y), IsColor(kRed, 40));
      EXPECT_THAT(WorkFiles::ReadComposite(saved)->At(work.line->x, work.line->y), IsColor(stampColor, 40));
    }
  }
}

TEST_F(DamagedWorkTest, ADesignWhosePictureDoesNotReadIsSetAsideAndItsColouredWorkKeepsItsLines) {
  Start();
  const auto [work, design] = SaveColouredDesign();
  const FolderImage intact = ImageOf(data);
  for (const Kind kind : kKinds) {
    SCOPED_TRACE(NameOf(kind));
    Restart([&] {
      Restore(data, intact);
      Damage(kind, design);
    });
    const std::string damaged = data.Content(design);
    TapAll({"Gallery", work.Tile()});
    driver->Wait(2);
    ASSERT_EQ(State().popup, "Notification");
    EXPECT_EQ(Notification(),
              "The picture of one of your designs could not be read. It has been kept aside as damaged.");
    TapAll({"Understood"});
    EXPECT_THAT(ColorOnScreenAt(work.coloured), IsColor(kRed, 40));
    EXPECT_THAT(ColorOnScreenAt(*work.line), IsColor(kBlack, 40));
    EXPECT_FALSE(data.Files().contains(design));
    EXPECT_EQ(data.Content(design + ".damaged"), damaged);

    // Told once: what is set aside is no longer read.
    TapAll({"Home"});
    driver->Wait(2.5);
    TapAll({"Gallery", work.Tile()});
    driver->Wait(2);
    EXPECT_EQ(Notification(), "Part of this picture could not be read.");
    TapAll({"Understood", "Home"});
    driver->Wait(2.5);
    EXPECT_TRUE(AreAsIn(intact, work.path));
  }
}

TEST_F(DamagedWorkTest, AWorkOfWhichNoPictureReadsIsKeptUnsharedAndItsTileShowsWhatOpens) {
  Start();
  const Work work = SaveRedCell();
  Restart([&] {
    Flip(work.path + "_clean.raw");
    Flip(work.path + "_share.raw");
  });
  const FolderImage damaged = ImageOf(data);
  const auto tileShowsRed = [&] {
    const Bitmap picture = TileOf(work.path).Picture()->texture->ReadPixels(TextureFormat::RGB24);
    const Vec2i at = work.coloured * picture.width / work.canvas.x;
    const Color32 shown = picture.At(at.x, at.y);
    return shown.r > 128 && shown.g < 128;
  };

  // From the first, not only once it has been opened.
  TapAll({"Gallery"});
  EXPECT_FALSE(tileShowsRed());
  TapOn(work.path, "Share");
  TapAll({"ShareGeneral"});
  EXPECT_EQ(State().popup, "Notification");
  EXPECT_EQ(Notification(), "This picture could not be read, so it was not shared.");
  EXPECT_FALSE(data.Files().contains("launched.log"));
  EXPECT_TRUE(AreAsIn(damaged, work.path));

  TapAll({"Understood", work.path});
  driver->Wait(2);
  TapAll({"Understood", "Home"});
  driver->Wait(2.5);
  TapAll({"Gallery"});
  driver->Wait(1);
  EXPECT_FALSE(tileShowsRed());
  EXPECT_TRUE(AreAsIn(damaged, work.path));
}

TEST_F(DamagedWorkTest, AFileThatDoesNotReadIsNeverWrittenOverByOneThatShowsLess) {
  Start();
  const auto [alone, stamp] = SaveStamped(false, false, /*isStampAlone=*/true);
  const Work stamped = SaveStamped(false).first, stampedSheet = SaveSheet(/*isStamped=*/true);
  // As another version of the app may have written them: a stamp set has changed since.
  for (const Work& work : {stamped, stampedSheet}) {
    CurrentDrawinSaveDataClass foreign;
    ASSERT_TRUE(WorkFiles::ReadRecord(work.path, foreign));
    foreign.Stamps->front().spriteName = "stamp_of_another_version";
    KellixIO::WriteObjectToBinaryFile(work.path + kRecordSuffix, foreign);
  }
  DataFolder::WaitForWrites();
  const FolderImage intact = ImageOf(data);
  const TemporaryFolder elsewhere;
  LogCapture log;

  constexpr char kPartLost[] = "Part of this picture could not be read.";
  constexpr char kKeptAside[] = "Part of one of your pictures could not be read. It has been kept aside as damaged.";
  const auto damageBoth = [&] {
    Flip(alone.path + "_data.zip");
    const std::string composite = data.Content(alone.path + "_share.raw");
    data.Put(alone.path + "_share.raw", composite.substr(0, composite.size() * 3 / 4));
  };
  const auto linkTheCache = [&] {
    fs::rename(data.Path() / "cache", elsewhere.Path() / "cache");
    fs::create_directory_symlink(elsewhere.Path() / "cache", data.Path() / "cache");
  };

  enum class Edit { None, InPlace, Beside };
  const struct {
    const char* what;
    const Work& work;
    std::function<void()> damage, beforeSaving;
    Edit edit;
    /// Whether the stamp shows, as an object or in the colours.
    bool showsStamp;
    /// The endings of the files that are to be kept aside as damaged.
    std::vector<std::string> setAside;
    const char *toldOnOpening, *toldBackHome;
    /// What a line of the log holds.
    const char* logged = nullptr;
  } cases[] = {
      // The composite was the last holder of the stamp: nothing takes its place, not even once the work is at rest.
      {"a stamp alone, whose record and composite do not read, left as it opens",
       alone,
       damageBoth,
       {},
       Edit::None,
       false,
       {},
       kPartLost,
       nullptr},
      {"the same, coloured",
       alone,
       damageBoth,
       {},
       Edit::InPlace,
       false,
       {"_data.zip", "_share.raw"},
       kPartLost,
       kKeptAside},
      // The composite still shows the stamp, which comes back in the colours as for a record that does not read.
      {"a record naming a stamp that this build lacks", stamped, {}, {}, Edit::Beside, true, {}, kPartLost, nullptr},
      {"the same on a blank sheet", stampedSheet, {}, {}, Edit::Beside, true, {}, kPartLost, nullptr},
      // The tile is made again when it is next shown.
      {"a save while the cache is a link",
       alone,
       {},
       linkTheCache,
       Edit::InPlace,
       true,
       {},
       nullptr,
       nullptr,
       "is made again when next shown"},
  };
  for (const auto& [what, work, damage, beforeSaving, edit, showsStamp, setAside, toldOnOpening, toldBackHome, logged] :
       cases) {
    SCOPED_TRACE(what);
    Restart([&] {
      Restore(data, intact);
      if (damage) damage();
    });
    const FolderImage damaged = ImageOf(data);
    const std::size_t works = SaveLoad::GETSavedDrawingFileNames().size();
    log.Take();
    TapAll({"Gallery"});
    driver->Wait(2);
    TapAll({work.Tile()});
    driver->Wait(3);
    EXPECT_EQ(State().popup == "Notification" ? Notification() : "", toldOnOpening ? toldOnOpening : "");
    if (State().popup == "Notification") TapAll({"Understood"});
    EXPECT_THAT(ColorOnScreenAt(*work.line), IsColor(showsStamp ? stamp : kBlack, 40));

    const std::optional<Vec2i> changed = edit == Edit::None ? std::nullopt : std::optional(ChangeOn(work));
    if (beforeSaving) beforeSaving();
    const std::string saved = GoHome();
    EXPECT_EQ(State().popup == "Notification" ? Notification() : "", toldBackHome ? toldBackHome : "");
    if (State().popup == "Notification") TapAll({"Understood"});
    TapAll({"Gallery"});
    driver->Wait(2);

    const std::vector<std::string> lines = log.Take();
    const auto isLogged = [&](const std::string& part) {
      return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(!logged || isLogged(logged)) << logged;
    const FolderImage after = ImageOf(data);
    const auto holds = [&](const std::string& file, const std::string& content) {
      return after.contains(file) && after.at(file) == content;
    };
    for (const auto& [file, content] : Below(damaged, work.path)) {
      const std::string ending = file.substr(work.path.size());
      if (std::ranges::count(setAside, ending)) {
        EXPECT_TRUE(holds(file + ".damaged", content)) << file << " is not kept aside";
        EXPECT_TRUE(isLogged(file + ".damaged")) << file << " is set aside without a line";
      } else if (edit != Edit::InPlace) {
        EXPECT_TRUE(holds(file, content)) << file << " has changed";
      }
    }
    EXPECT_EQ(SaveLoad::GETSavedDrawingFileNames().size(), works + (edit == Edit::Beside));
    if (edit == Edit::None) continue;
    EXPECT_EQ(saved == work.path, edit == Edit::InPlace);
    EXPECT_FALSE(WorkFiles::IsUnwritten(saved));
    const std::optional<Bitmap> fillLayer = WorkFiles::ReadFillLayer(saved);
    ASSERT_TRUE(fillLayer);
    EXPECT_THAT(fillLayer->At(changed->x, changed->y), IsColor(kBlue, 40));
    if (edit == Edit::Beside) {
      EXPECT_THAT(WorkFiles::ReadComposite(saved)->At(work.line->x, work.line->y), IsColor(stamp, 40));
    }
  }
}

}  // namespace
}  // namespace tinsel
