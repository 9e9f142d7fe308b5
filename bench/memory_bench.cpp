#include <fstream>
#include <set>

#include "bench_app.h"
#include "drive/app_state.h"
#include "drive/canvas_journey.h"
#include "drive/creator_journey.h"
#include "drive/journey.h"
#include "drive/monkey.h"
#include "fresh_process.h"
#include "library/save_load.h"
#include "overlays/stamp_library.h"
#include "startup/page_ids.h"

// The software renderer keeps its textures in the process, so they count too.

namespace tinsel {
namespace {

/// What is in view for half a second reaches the GPU.
constexpr int kDrawingStride = 30;

double MegabytesInStatus(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("the system does not tell " + field);
}

double MegabytesNow() { return MegabytesInStatus("VmRSS:"); }
double MostMegabytesSoFar() { return MegabytesInStatus("VmHWM:"); }

/// A process that has its graphics context and has drawn a frame of nothing.
double MegabytesOfEmptyWindow() {
  const auto measure = [](Figures& figures) {
    BenchApp app([] {});
    app.Frame();
    Graphics::WaitForGpu();
    figures["mb"] = MostMegabytesSoFar();
  };
  return InFreshProcess(measure).at("mb");
}

void TapAll(Driver& driver, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    WaitAndTap(driver, name);
    driver.Wait(0.5);
  }
}

void BeginJourney(Driver& driver) {
  DrawChangedFrames(driver, kDrawingStride);
  ReachIndex(driver);
}

void OpenFromLibrary(Driver& driver, const LibraryPageId& page) {
  TapAll(driver, {"NewColoring"});
  if (!driver.CanTouch(page.id)) {
    if (!driver.CanTouch(page.category)) TapAll(driver, {"Back"});
    TapAll(driver, {page.category});
    driver.Wait(2);
  }
  TapAll(driver, {page.id});
  WaitForCanvas(driver);
}

void Decorate(Driver& driver) {
  const Vec2 middle = ReadAppState().canvasRect.Center();
  TapAll(driver, {"ToolLine"});
  driver.Drag({middle - 300.f, middle, middle + Vec2{300, -300}});
  TapAll(driver, {"ToolStamp", "common_sheet_3", "ToolText", "Lobster"});
  driver.Type("Merry Christmas");
}

void FinishAndShare(Driver& driver) {
  TapAll(driver, {"OK", "Effect_snowfall", "NextFrame", "TabOutline", "Outline_FAT", "TabFilter", "Filter_warm"});
  TapAll(driver, {"Next", "ShareGeneral", "Done"});
  driver.WaitFor("NewColoring");
}

/// From the index through the library, every tool, effects and sharing to the gallery, and back.
void WalkMainRoad(Driver& driver, const LibraryPageId& page) {
  OpenFromLibrary(driver, page);
  ColourAllOver(driver, 6);
  Decorate(driver);
  FinishAndShare(driver);
  TapAll(driver, {"Gallery", "Back"});
}

void ScrollThroughEveryCategory(Driver& driver) {
  TapAll(driver, {"NewColoring"});
  std::set<std::string> seen;
  for (const auto& [id, category] : LibraryPageIds()) {
    if (!seen.insert(category).second) continue;
    if (!driver.CanTouch(category)) TapAll(driver, {"Back"});
    TapAll(driver, {category});
    driver.Wait(3);
    driver.Reach(PageIdsOfCategory(category).back());
  }
  TapAll(driver, {"Back", "Back"});
}

void ScrollThroughEveryStamp(Driver& driver) {
  TapAll(driver, {"ToolStamp"});
  for (const StampLibrary::Entry& stamp : StampLibrary::For(1, 1).entries) {
    if (!stamp.path.empty()) driver.Reach(stamp.name);
  }
}

// The most that the main road needs; and that with a second picture after a look at every page and every stamp.
const Measurement kPeak("peak", [](Figures& figures) {
  const double emptyWindow = MegabytesOfEmptyWindow();
  BenchApp app;
  Driver& driver = app.driver;
  BeginJourney(driver);
  WalkMainRoad(driver, LibraryPageIds().front());
  figures["peak_mb"] = MostMegabytesSoFar() - emptyWindow;

  ScrollThroughEveryCategory(driver);
  OpenFromLibrary(driver, LibraryPageIds().back());
  ColourAllOver(driver, 3);
  ScrollThroughEveryStamp(driver);
  FinishAndShare(driver);
  figures["peak_browsed_mb"] = MostMegabytesSoFar() - emptyWindow;
});

// A long session of random touches, keys, pauses and waits: `monkey 8000` of `tinsel-drive --seed 7`, on the shipped
// configuration, as the driver runs it.
const Measurement kSessionPeak("session", [](Figures& figures) {
  constexpr std::uint64_t kSeed = 7;
  const double emptyWindow = MegabytesOfEmptyWindow();
  const TemporaryFolder folder;
  Driver driver({.data = folder.Path() / "data", .engine = {.seed = kSeed}});
  DrawChangedFrames(driver, kDrawingStride);
  Monkey(driver, kSeed).Run(8000);
  figures["session_peak_mb"] = MostMegabytesSoFar() - emptyWindow;
});

// Sixty different pages, each opened from the library, coloured, and saved on the way home.
const Measurement kGrowth("growth", [](Figures& figures) {
  BenchApp app;
  Driver& driver = app.driver;
  BeginJourney(driver);
  double afterTenth = 0;
  for (int count = 1; count <= 60; ++count) {
    OpenFromLibrary(driver, LibraryPageIds().at(count - 1));
    ColourAllOver(driver, 2);
    TapAll(driver, {"Home", "Yes"});
    driver.Wait(2);
    if (count == 10) afterTenth = MegabytesNow();
  }
  figures["growth_mb"] = MegabytesNow() - afterTenth;
  if (SaveLoad::GETSavedDrawingFileNames().size() != 60) throw std::runtime_error("not every page was saved");
});

// Thirty designs of 25 strokes, each made into a page and left for home.
const Measurement kDesignGrowth("design_growth", [](Figures& figures) {
  BenchApp app;
  Driver& driver = app.driver;
  BeginJourney(driver);
  double afterTenth = 0;
  for (int count = 1; count <= 30; ++count) {
    OpenCreator(driver);
    for (int stroke = 0; stroke < 25; ++stroke) {
      DrawInCreator(
          driver, {Rotated({40 + stroke * 12, 0}, count * 5 + stroke * 9), Rotated({60 + stroke * 12, 40}, count * 5)});
    }
    TapAll(driver, {"OK", "Yes"});
    if (!driver.WaitUntil([] { return ReadAppState().screen == "canvas"; })) throw std::runtime_error("no page");
    TapAll(driver, {"Home"});
    driver.WaitFor("Design");
    driver.Wait(2);
    if (count == 10) afterTenth = MegabytesNow();
  }
  figures["design_growth_mb"] = MegabytesNow() - afterTenth;
  if (SaveLoad::GetCreatedMandalaColoringpageFileNames().size() != 30) throw std::runtime_error("a design is missing");
});

}  // namespace
}  // namespace tinsel
