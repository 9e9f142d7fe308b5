#include <csignal>

#include "platform/scene/application.h"
#include "platform/storage/image_codec.h"
#include "startup/page_ids.h"
#include "support/app_test.h"
#include "support/virtual_display.h"

namespace tinsel {
namespace {

/// The picture as a coarse grid of colours, on which the size it was drawn at makes no difference.
std::vector<Vec3> Mosaic(const Bitmap& picture) {
  constexpr int kColumns = 18, kRows = 32, kSamples = 10;
  std::vector<Vec3> cells(kColumns * kRows);
  for (int y = 0; y < kRows * kSamples; ++y) {
    for (int x = 0; x < kColumns * kSamples; ++x) {
      const Color32 c = picture.At((2 * x + 1) * picture.width / (2 * kColumns * kSamples),
                                   (2 * y + 1) * picture.height / (2 * kRows * kSamples));
      cells[y / kSamples * kColumns + x / kSamples] += Vec3(c.r, c.g, c.b) / float{kSamples * kSamples};
    }
  }
  return cells;
}

/// Alike but for a few cells, in which a hint may be moving.
bool LookAlike(const std::vector<Vec3>& one, const std::vector<Vec3>& other) {
  std::size_t different = 0;
  for (std::size_t i = 0; i < one.size(); ++i) different += glm::distance(one[i], other[i]) > 30;
  return different < one.size() / 25;
}

/// The program in its real window, with the driven app beside it as a twin that is given the same touches. The twin
/// knows where the controls are and what the window must come to show.
class RealWindow : public AppTest {
 protected:
  RealWindow() {
    now = SystemClock().Now();
    showsHints = true;
  }

  /// The program with a home of its own and only the display given.
  std::vector<std::string> Command(std::vector<std::string> arguments, const std::string& displayVariable,
                                   const std::string& otherVariable = "LANG=en_GB.UTF-8") const {
    arguments.insert(arguments.begin(),
                     {"env", "-i", "HOME=" + home.Path().string(), "PATH=" + home.Path().string(), otherVariable,
                      "ASAN_OPTIONS=detect_leaks=0", displayVariable, Process::Built("tinsel")});
    return arguments;
  }

  /// Runs it with its standard error going to a file.
  Process& Run(std::optional<Process>& process, const std::vector<std::string>& arguments,
               const std::string& displayVariable, const std::string& otherVariable = "LANG=en_GB.UTF-8") {
    return process.emplace(Command(arguments, displayVariable, otherVariable), logs.Path() / std::to_string(++runs));
  }

  /// Runs it on a terminal of its own.
  Process& RunOnTerminal(std::optional<Process>& process, const std::vector<std::string>& arguments) {
    std::string line = "exec";
    for (const std::string& word : Command(arguments, display.Variable())) line += " '" + word + "'";
    return process.emplace(std::vector<std::string>{"script", "--quiet", "--return", "--command", line, "/dev/null"},
                           logs.Path() / std::to_string(++runs));
  }

  /// Waits for the desktop's message box, which keeps the program until the user closes it, and closes it. The box of
  /// the run before may not have gone yet, and a key that comes before the box listens is lost: so the key is pressed
  /// in whichever box is there until the program has ended.
  void CloseMessageBox(Process& run, std::string_view why) {
    display.FindWindow();
    EXPECT_FALSE(run.HasEnded()) << why;
    const bool closes = Eventually([&] {
      display.PressKeyInWindow("Return");
      return run.HasEnded();
    });
    if (!closes) run.Signal(SIGKILL);
    EXPECT_TRUE(closes) << why;
  }

  void Open() {
    Run(program, {}, display.Variable());
    display.FindWindow();
  }

  void Close() {
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 0);
    EXPECT_THAT(program->Output(), Not(testing::HasSubstr("error: ")));
  }

  /// Lets the twin come to rest, and waits until the window has shown the same for a while.
  void AwaitTwinsPicture(std::string_view after) {
    constexpr int kLooks = 20;
    driver->Wait(5);
    const auto expected = Mosaic(Shot());
    int looks = 0;
    const auto hasSettled = [&] {
      return (looks = LookAlike(Mosaic(display.Look()), expected) ? looks + 1 : 0) == kLooks;
    };
    if (!Eventually(hasSettled))
      throw std::runtime_error(fmt::format("wrong picture after {}: {}", after, program->Output()));
  }

  void Click(Vec2 position, std::string_view what) {
    driver->Tap(position);
    display.Click(position / Screen::Size());
    AwaitTwinsPicture(what);
  }
  void Click(std::string_view name) { Click(driver->Reach(name), name); }

  void PressEscape() {
    driver->Back();
    display.PressKey("Escape");
    AwaitTwinsPicture("Escape");
  }

  VirtualDisplay display;
  TemporaryFolder home, logs;
  std::optional<Process> program;
  int runs = 0;
};

TEST_F(RealWindow, GoesFromTheFirstStartToASavedReopenedAndSharedPicture) {
  home.Put("xdg-open", "#!/bin/sh\nprintf %s \"$1\" > \"$HOME/opened\"\n");
  std::filesystem::permissions(home.Path() / "xdg-open", std::filesystem::perms::owner_all);
  Launch();
  Open();
  AwaitTwinsPicture("the first start");
  for (const char* name : {"Accept", "NewColoring", "Santa"}) Click(name);
  Click(PageIdsOfCategory("Santa").front());
  const Color paint = State().color;
  Click(State().canvasRect.Min() + State().canvasRect.Size() * 0.1f, "a tap beside the picture");
  Close();  // On the canvas, with the fill not yet saved.

  driver->Restart();
  Open();
  AwaitTwinsPicture("the second start");
  Click("NewColoring");
  PressEscape();
  Click("Gallery");
  const auto controls = driver->Controls();
  const auto work =
      std::ranges::find_if(controls, [](const auto& control) { return control.name.starts_with("folio"); });
  ASSERT_NE(work, controls.end());
  Click(work->name);
  for (const char* name : {"OK", "Next", "ShareGeneral"}) Click(name);
  ASSERT_TRUE(Eventually([&] { return home.Files().contains("opened") && !home.Content("opened").empty(); }));
  Close();

  const std::filesystem::path shared = home.Content("opened");
  EXPECT_EQ(shared.parent_path(), home.Path() / "Pictures");
  const Bitmap picture = DecodeImage(FileBytes(shared));
  EXPECT_THAT(picture.At(picture.width / 7, picture.height / 7), IsColor(paint, 70)) << "the fill, with its gradient";
}

TEST_F(RealWindow, EachSignalThatEndsItSavesTheOpenPictureFirst) {
  const auto worksSaved = [&] {
    std::size_t works = 0;
    for (const std::string& file : home.Files()) works += file.ends_with("_clean.raw");
    return works;
  };
  Launch();
  Open();
  AwaitTwinsPicture("the first start");
  Click("Accept");
  // ^C, a kill, and the close of the terminal that started it.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    Click("Blank");
    Click(State().canvasRect.Center(), "a tap on the sheet");
    const std::size_t before = worksSaved();
    program->Signal(signal);
    EXPECT_EQ(program->Wait(), 0);
    EXPECT_EQ(worksSaved(), before + 1);
    driver->Restart();
    Open();
    AwaitTwinsPicture("the next start");
  }
  Close();
}

TEST_F(RealWindow, TheWheelScrollsTheLibraryAlsoBetweenItsTiles) {
  Launch();
  Open();
  AwaitTwinsPicture("the first start");
  for (const char* name : {"Accept", "NewColoring"}) Click(name);
  const auto controls = driver->Controls();
  const auto rectOf = [&](std::string_view name) {
    return std::ranges::find(controls, name, &ControlInfo::name)->rect;
  };
  const Rect left = rectOf("Daily"), right = rectOf("Popular");
  const auto before = Mosaic(display.Look());
  display.Wheel(Vec2{(left.Max().x + right.x) / 2, left.Center().y} / Screen::Size(), -3);
  EXPECT_TRUE(Eventually([&] { return !LookAlike(Mosaic(display.Look()), before); }));
  Close();
}

TEST_F(RealWindow, RefusesToStartWithOneLineAndTouchesNoData) {
  const std::string fresh = home.Path() / "fresh";
  config.Put("device/device.json", "{");
  config.Put("edition/edition.json", "[]");
  Launch();
  const struct {
    std::vector<std::string> arguments;
    const char* reason;
    std::string display;
  } cases[] = {
      {{"--data", fresh}, "display", "DISPLAY="},
      {{"--data", fresh, "--screen", "wide"}, "--screen", display.Variable()},
      {{"--data", fresh, "--colour"}, "--colour", display.Variable()},
      {{"--data", fresh, "--config", config.Path() / "none"}, "configuration folder", display.Variable()},
      {{"--data", fresh, "--config", config.Path() / "device"}, "device.json", display.Variable()},
      {{"--data", fresh, "--config", config.Path() / "edition"}, "edition.json", display.Variable()},
      {{"--data", "/proc/tinsel"}, "/proc/tinsel", display.Variable()},
      {{"--data", data.Path()}, "another", display.Variable()},
  };
  // With no terminal, as from the desktop's menu, a message box shows the line too; without a display it cannot.
  for (const auto& [arguments, reason, displayVariable] : cases) {
    Run(program, arguments, displayVariable);
    if (displayVariable != "DISPLAY=") CloseMessageBox(*program, reason);
    EXPECT_EQ(program->Wait(), 1) << reason;
    EXPECT_THAT(program->Output(), testing::MatchesRegex(fmt::format("tinsel: [^\n]*{}[^\n]*\n", reason)));
    EXPECT_FALSE(std::filesystem::exists(fresh)) << reason;
  }

  Run(program, {"--data", fresh}, display.Variable(), "LIBGL_DRIVERS_PATH=/nowhere");
  CloseMessageBox(*program, "OpenGL ES");
  EXPECT_EQ(program->Wait(), 1);
  EXPECT_THAT(program->Output(), testing::MatchesRegex("tinsel: [^\n]*OpenGL ES 3.0[^\n]*\n"));
  EXPECT_FALSE(std::filesystem::exists(fresh));

  // On a terminal the line is enough.
  RunOnTerminal(program, {"--data", data.Path()});
  EXPECT_TRUE(Eventually([&] { return program->HasEnded(); })) << "no box waits for the user";
  EXPECT_EQ(program->Wait(), 1);
  EXPECT_THAT(program->Output(), testing::MatchesRegex("tinsel: [^\n]*another[^\n]*\r?\n"));
}

}  // namespace
}  // namespace tinsel
