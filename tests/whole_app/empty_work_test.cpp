/*
 * Drives the whole app through a scripted driver to check which ways of leaving the canvas write a
 * work to the data folder and which must leave it untouched. The fixture turns the folder's work
 * files into a comparable image and reads the list of saved works, so each check is a snapshot
 * taken before an action and compared with one taken after it. The first test crosses ways of
 * marking a page with ways of leaving it; the second begins from a work that a pause has already
 * written. Cases within a test share one app and folder, so what one case leaves behind is the
 * next one's starting point.
 */
#include "drive/creator_journey.h"
#include "support/finishing_test.h"
#include "support/log_capture.h"
#include "whole_app/folder_image.h"

namespace tinsel {
namespace {

using testing::SizeIs;

/// Works and designs of all kinds, and every way off the canvas.
class EmptyWorkTest : public FinishingTest {
 protected:
  EmptyWorkTest() { options.engine.screen = {540, 960}; }

  /// The pictures and records of the works, by path.
  FolderImage WorkFiles() const {
    FolderImage works = ImageOf(data);
    // The predicate names what to drop: a file stays only if its path has one of the three work
    // markers and lies outside cache/. So a_clean.raw stays, while cache/a_clean.raw and files
    // without a marker go, and caches or settings that change between snapshots cannot upset a
    // comparison.
    std::erase_if(works, [](const auto& file) {
      const std::string& path = file.first;
      const bool isOfAWork = path.find("_clean") != std::string::npos || path.find("_share") != std::string::npos ||
                             path.ends_with("_data.zip");
      return path.starts_with("cache/") || !isOfAWork;
    });
    return works;
  }
  /// The works that it lists, newest first.
  static Names Gallery() {
    Names names;
    for (const ColoringPagePtr& page : Library().GetSortedColoringPagesOfCategory(Saved)) names.push_back(page->Name);
    return names;
  }

  void Flip(const std::string& file) const {
    std::string content = data.Content(file);
    // XOR with 0xFF inverts all eight bits, so the middle byte is certain to change while the
    // length stays the same. The file must not be empty, since there would be no byte to invert.
    content[content.size() / 2] ^= 0xFF;
    data.Put(file, content);
  }

  /// A design of the creator, and its name.
  std::string MakeDesign() {
    OpenCreator(*driver);
    DrawInCreator(*driver, {{50, 0}, {200, 100}, {300, 0}});
    TapAll({"CreatorOK", "Yes"});
    WaitForCanvas(*driver);
    // Read while the design is still on the canvas, because GoHome leaves that page.
    const std::string name = State().page;
    GoHome();
    return name;
  }

  /// A work whose fill layer and composite do not read.
  std::string DamagedWork(const std::function<void()>& draw) {
    draw();
    const std::string work = GoHome();
    Restart([&] {
      // Only the two pictures are damaged; the work's _data.zip keeps its content.
      for (const std::string& file : {work + "_clean.raw", work + "_share.raw"}) Flip(file);
    });
    return work;
  }

  void OpenDamaged(const std::string& work) {
    OpenWork(work);
    // The notice has to come up and be dismissed here, so a caller goes on with a canvas that no
    // popup covers.
    EXPECT_EQ(State().popup, "Notification");
    TapAll({"Understood"});
  }

  /// As the own designs of this run list it.
  void OpenDesign(const std::string& name) {
    Coloring::Instance()->StartNormalColoring(
        Library().GetColoringPageByName(name, Library().GetCategoryByType(OwnDesign)), false, true);
    WaitForCanvas(*driver);
  }

  void EraserTap(Vec2i pixel) {
    TapAll({"Eraser"});
    TapCanvas(*driver, pixel);
  }
  void EraserStroke(Vec2i from, Vec2i to) {
    TapAll({"ToolLine", "Eraser"});
    DragOnCanvas({from, to});
  }

  /// Home, with Yes to the question if it comes.
  bool LeaveAskedToSave() {
    Tap("Home");
    driver->Wait(1);
    // Sampled before Yes is tapped, as the answer takes the question away. The result lets the
    // caller check that the question came only when it should, and the last wait gives the save
    // time to end.
    const bool asks = driver->CanTouch("Yes");
    if (asks) Tap("Yes");
    driver->Wait(2.5);
    return asks;
  }

  static constexpr auto Saved = ColoringPageCategoryType::Saved;
  static constexpr auto OwnDesign = ColoringPageCategoryType::OwnDesign;
};

TEST_F(EmptyWorkTest, NoWayOffTheCanvasWritesAPageThatShowsNothingOfTheUsers) {
  Start();
  const std::string design = MakeDesign();
  // The design and both damaged works are made before the loops, so they belong to every snapshot
  // and are never counted as new.
  const std::string onPage = DamagedWork([&] {
    OpenPage(*driver, "grid");
    FillFlat(Cell(1, 1), kRed);
  });
  const std::string sheet = DamagedWork([&] {
    OpenBlankSheet(*driver);
    Drawer().ChangeCurColor(kRed);
    DragOnCanvas({{100, 200}, {400, 200}});
  });
  // A function and not a value, because the canvas size is to be read once the design is open.
  const auto middle = [] { return State().canvas / 2; };

  const struct {
    const char* road;
    std::function<void()> take;
    bool keeps = false;
  } roads[] = {
      {"a fill, which is kept",
       [&] {
         OpenPage(*driver, "grid");
         Fill(Cell(2, 2), kBlue);
       },
       true},
      {"a fill that can hardly be seen, which is kept",
       [&] {
         OpenPage(*driver, "grid");
         FillFlat(Cell(2, 2), kBlue.WithAlpha(0.02f));
         EXPECT_THAT(ColorOnScreenAt(Cell(2, 2)), IsColor(Lerp(kWhite, kBlue, 0.02f), 1));
       },
       true},
      {"a fill so faint and light that its pixels are the page's white",
       [&] {
         OpenPage(*driver, "grid");
         // Over white this moves a channel by 0.1 * 0.02 = 0.002, about half of one 8-bit step
         // (1/255 = 0.0039), and the pixel is expected to stay white. The blue fill above has the
         // same alpha but does show, so alpha alone does not decide what is kept.
         FillFlat(Cell(2, 2), Color{0.9f, 0.9f, 0.9f, 0.02f});
         EXPECT_EQ(ColorOnScreenAt(Cell(2, 2)), kWhite.ToColor32());
       }},
      {"a fill in a colour that shows nothing",
       [&] {
         OpenPage(*driver, "grid");
         Fill(Cell(2, 2), kBlue.WithAlpha(0));
       }},
      {"a patterned fill in a colour that shows nothing",
       [&] {
         OpenPage(*driver, "grid");
         TapAll({"FillStyle", "Pattern3"});
         if (driver->CanTouch("Pattern3")) TapAll({"FillStyle"});
         Fill(Cell(2, 2), kBlue.WithAlpha(0));
       }},
      {"a stroke in a colour that shows nothing",
       [&] {
         OpenPage(*driver, "grid");
         TapAll({"ToolLine"});
         // The alpha is above zero, yet 0.001 * 255 = 0.255 rounds to 0 in eight bits. A test for
         // exactly zero would take this stroke for something visible.
         Drawer().ChangeCurColor(kRed.WithAlpha(0.001f));
         DragOnCanvas({Cell(1, 1), Cell(3, 2)});
       }},
      {"an eraser's tap on a page",
       [&] {
         OpenPage(*driver, "grid");
         EraserTap(Cell(2, 2));
       }},
      {"an eraser's stroke on a page",
       [&] {
         OpenPage(*driver, "grid");
         EraserStroke(Cell(1, 1), Cell(3, 2));
       }},
      {"an eraser's tap on a design",
       [&] {
         OpenDesign(design);
         EraserTap(middle());
       }},
      {"an eraser's stroke on a design",
       [&] {
         OpenDesign(design);
         EraserStroke(middle() - 100, middle() + 100);
       }},
      {"a stamp that was deleted",
       [&] {
         OpenPage(*driver, "grid");
         TapAll({"ToolStamp", "common_sheet_3", "StampDelete"});
       }},
      {"a text that was deleted",
       [&] {
         OpenPage(*driver, "grid");
         TapAll({"ToolText", "Quicksand", "TextDelete"});
       }},
      {"all undone",
       [&] {
         OpenPage(*driver, "grid");
         Fill(Cell(1, 1), kRed);
         TapAll({"ToolLine"});
         DragOnCanvas({Cell(2, 2), Cell(4, 2)});
         TapAll({"ToolStamp", "common_sheet_3"});
         // Three actions need undoing; the limit of five presses ends the loop even if the stack
         // never empties.
         for (int presses = 0; presses < 5 && !Drawer().UndoStack().empty(); ++presses) Undo();
       }},
      {"a work of which neither picture reads",
       [&] {
         OpenDamaged(onPage);
         // Checked before the eraser is used, so that a missing OK cannot be put down to the
         // erasing. The same damaged work is opened again for each exit, which works because no
         // exit may rewrite its files.
         EXPECT_FALSE(driver->CanTouch("OK")) << "on opening";
         EraserTap(Cell(2, 2));
       }},
      {"the new sheet in the place of a work of which nothing reads",
       [&] {
         OpenDamaged(sheet);
         EXPECT_FALSE(driver->CanTouch("OK")) << "on opening";
         EraserStroke({100, 300}, {400, 300});
       }},
  };
  /// Each is told whether the page shows something of the user's.
  const struct {
    const char* exit;
    std::function<void(bool)> take;
  } exits[] = {
      {"home", [](bool) {}},
      {"a pause",
       [&](bool) {
         driver->Pause();
         driver->Resume();
       }},
      {"a quit", [&](bool) { Restart(); }},
      {"the effects screen",
       [&](bool showsWork) {
         // Its save is forced, and OK does not lead there from a page that shows nothing.
         if (showsWork) {
           Finish();
         } else {
           WindowManager::instance()->SwitchToPage(ScreenType::PostProcessing);
           driver->WaitFor("Next");
           driver->Wait(0.6);
         }
         TapAll({"Next", "Done"});
         driver->Wait(2.5);
       }},
  };

  for (const auto& [road, take, keeps] : roads) {
    for (const auto& [exit, leave] : exits) {
      SCOPED_TRACE(fmt::format("{}, then {}", road, exit));
      // Taken anew for each pair, since the roads that keep their work add one to the folder at
      // every exit.
      const FolderImage before = WorkFiles();
      const Names tiles = Gallery();
      take();
      EXPECT_EQ(driver->CanTouch("OK"), keeps);
      leave(keeps);
      if (State().screen != "index") {
        // Exits that stay on the canvas still have to go home. The question is due only for a
        // visible work that goes straight home: after a pause the work is already saved, and a
        // page that shows nothing has nothing to ask about.
        EXPECT_EQ(LeaveAskedToSave(), keeps && std::string_view(exit) == "home");
      }

      if (keeps) {
        // Exactly one more, so a work saved by the pause and then left by Home must not appear
        // twice.
        EXPECT_THAT(Gallery(), SizeIs(tiles.size() + 1));
      } else {
        EXPECT_EQ(Gallery(), tiles);
        // Compares contents as well as paths, so rewriting an existing work, such as a damaged
        // one, fails too. EXPECT_TRUE keeps a failure from printing whole files.
        EXPECT_TRUE(WorkFiles() == before);
      }
    }
  }
}

TEST_F(EmptyWorkTest, NoToSavingOrNothingLeftTakesBackWhatThePausesOfANewWorkWroteOnEveryWayOut) {
  Start();
  Log::SetEnabled(false);  // As in a release build.
  OpenPage(*driver, "grid");
  FillFlat(Cell(1, 1), kRed);
  const std::string old = GoHome();
  // The state that each new-page case must return to. The reopened-work cases change the files of
  // this same work, so they have to come after all the new-page cases; otherwise this image would
  // be out of date for those.
  const FolderImage oldFiles = WorkFiles();
  const auto undoAll = [&] {
    for (int presses = 0; presses < 5 && !Drawer().UndoStack().empty(); ++presses) Undo();
  };
  const auto newPage = [&] { OpenPage(*driver, "grid"); };
  const auto oldWork = [&] { OpenWork(old); };
  const struct {
    const char* what;
    std::function<void()> open;
    std::function<void()> end;
    bool isNew;
    bool isSavedAgain = false;
  } cases[] = {
      {"a new page, and No", newPage,
       [&] {
         TapAll({"Home", "No"});
       },
       true},
      {"a new page undone to nothing, and home", newPage,
       [&] {
         undoAll();
         TapAll({"Home"});
       },
       true},
      {"a new page undone to nothing, and a quit", newPage,
       [&] {
         undoAll();
         Restart();
       },
       true},
      {"a new page undone to nothing, a pause and a quit", newPage,
       [&] {
         undoAll();
         driver->Pause();
         driver->Resume();
         Restart();
       },
       true},
      // What a kill finds: the files as they are a frame after the undo.
      {"a new page undone to nothing, and a frame", newPage,
       [&] {
         undoAll();
         driver->Step();
         EXPECT_TRUE(WorkFiles() == oldFiles);
         TapAll({"Home"});
       },
       true},
      {"a new page undone to nothing, filled again, paused, and No", newPage,
       [&] {
         undoAll();
         // The frame lets the emptied page's files go before the next fill, so the pause below has
         // to write the work afresh.
         driver->Step();
         Fill(Cell(4, 4), kRed);
         driver->Pause();
         driver->Resume();
         // The old work and the one that this second pause wrote. The green fill that follows
         // gives Home an unsaved change to ask about.
         EXPECT_THAT(Gallery(), SizeIs(2));
         Fill(Cell(5, 5), kGreen);
         TapAll({"Home", "No"});
       },
       true},
      // The pause has already put the earlier state of the work out of reach, and replaced it by the user's own.
      {"a reopened work, and No", oldWork,
       [&] {
         TapAll({"Home", "No"});
       },
       false},
      // The quit saves what it shows again.
      {"a reopened work undone to what it was, and a quit", oldWork,
       [&] {
         undoAll();
         Restart();
       },
       false, true},
  };
  const auto names = [](const FolderImage& files) {
    Names paths;
    for (const auto& [path, content] : files) paths.push_back(path);
    return paths;
  };
  for (const auto& [what, open, end, isNew, isSavedAgain] : cases) {
    SCOPED_TRACE(what);
    open();
    Fill(Cell(2, 2), kBlue);
    driver->Pause();
    driver->Resume();
    const FolderImage paused = WorkFiles();
    // Without a write by the pause there would be nothing to take back, and the checks below would
    // pass without proving anything.
    ASSERT_TRUE(paused != oldFiles) << "the pause saved";
    // Made after the pause, so each ending starts with one saved fill and one unsaved fill. On No,
    // a new page loses both, while the reopened work keeps the blue one and loses only this.
    Fill(Cell(3, 3), kGreen);
    // Read before the ending leaves the canvas. The capture also starts only here, so the lines it
    // holds come from the ending and not from the setup.
    const std::string path = Drawing().FullPathFilename;
    LogCapture log;
    end();
    driver->Wait(2.5);
    EXPECT_EQ(State().screen, "index");

    EXPECT_EQ(Gallery(), Names{WorkAt(old)->Name});
    if (isSavedAgain) {
      // Saving again may change the contents, so only the paths are compared: no file may be added
      // or lost.
      EXPECT_EQ(names(WorkFiles()), names(paused));
    } else {
      EXPECT_TRUE(WorkFiles() == (isNew ? oldFiles : paused));
    }
    // In every build, since the log is written in every build for what is done to the user's files.
    const std::vector<std::string> lines = log.Take();
    // The path and the words must stand in the same line. For a reopened work the expected result
    // is false, so a logged deletion of the user's older work fails the case.
    EXPECT_EQ(std::ranges::any_of(lines,
                                  [&](const std::string& line) {
                                    return line.find(path) != line.npos && line.find("is deleted") != line.npos;
                                  }),
              isNew);
  }
}

}  // namespace
}  // namespace tinsel
