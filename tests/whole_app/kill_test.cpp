#include <csignal>
#include <random>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "library/saving/work_files.h"
#include "platform/storage/file_batch.h"
#include "startup/page_ids.h"
#include "support/edition_file.h"
#include "support/long_run.h"
#include "support/process.h"
#include "support/saving_test.h"
#include "whole_app/folder_image.h"

namespace tinsel {
namespace {

/// A real `tinsel-drive`, given one command at a time.
class RemoteApp {
 public:
  explicit RemoteApp(const AppOptions& options) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    process.emplace(std::vector<std::string>{Process::Built("tinsel-drive"), "--data", options.data, "--config",
                                             options.config, "--screen", "720x1280", "--now", "2026-12-02 10:00:00"},
                    fmt::format("/dev/fd/{}", out[1]), fmt::format("/dev/fd/{}", in[0]));
    close(in[0]), close(out[1]);
    commands.reset(fdopen(in[1], "w"));
    output.reset(fdopen(out[0], "r"));
  }

  void Send(const std::string& command) {
    std::fputs((command + "\n").c_str(), commands.get());
    std::fflush(commands.get());
  }

  /// Passes over the log, and throws unless the answer is "ok".
  void Run(const std::string& command) {
    Send(command);
    char line[1000]{};
    while (std::fgets(line, sizeof line, output.get()) && !std::string_view(line).starts_with("error")) {
      if (std::string_view(line) == "ok\n") return;
    }
    throw std::runtime_error(command + ": " + line);
  }

  /// The answer, without the log.
  std::string Ask(const std::string& command) {
    Send(command);
    char line[100'000]{};
    while (std::fgets(line, sizeof line, output.get())) {
      if (std::string_view(line).starts_with("ok") || std::string_view(line).starts_with("error")) return line;
    }
    throw std::runtime_error(command + ": no answer");
  }

  int Kill() {
    process->Signal(SIGKILL);
    return process->Wait();
  }

 private:
  std::unique_ptr<FILE, int (*)(FILE*)> commands{nullptr, std::fclose}, output{nullptr, std::fclose};
  std::optional<Process> process;
};

/// Tells of every file that is made, closed after writing, renamed or deleted directly in a folder.
class FolderWatch {
 public:
  explicit FolderWatch(const std::filesystem::path& folder) {
    inotify_add_watch(watch.fd, folder.c_str(), IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE);
  }
  FolderWatch(const FolderWatch&) = delete;
  ~FolderWatch() { close(watch.fd); }

  /// The name in the next change.
  std::string Next() {
    constexpr int kPatienceInMilliseconds = 120'000;
    if (unread.empty()) {
      if (poll(&watch, 1, kPatienceInMilliseconds) != 1) throw std::runtime_error("nothing is being saved");
      unread = std::span(buffer, read(watch.fd, buffer, sizeof buffer));
    }
    const auto* change = reinterpret_cast<const inotify_event*>(unread.data());
    unread = unread.subspan(sizeof(inotify_event) + change->len);
    return change->name;
  }

 private:
  pollfd watch{inotify_init1(IN_CLOEXEC), POLLIN};
  alignas(inotify_event) char buffer[4096];
  std::span<char> unread;
};

/// What is being saved when the kill comes.
struct Save {
  const char* name;
  bool isFirstOfItsWork;
  bool changesForm;  ///< From raw pictures to PNG and JPG, so that old files are deleted too.
  bool goesHome;     ///< Otherwise the app is paused.

  const char* Cause() const { return goesHome ? "tap Yes" : "pause"; }
};
constexpr Save kSaves[] = {{"AgainOnPause", false, false, false},
                           {"AgainOnGoingHome", false, false, true},
                           {"InTheOtherForm", false, true, false},
                           {"ForTheFirstTime", true, false, true}};

void PrintTo(const Save& save, std::ostream* out) { *out << save.name; }

class KillTest : public SavingTest, public testing::WithParamInterface<Save> {
 protected:
  /// Two works, of which the second is only a bystander.
  KillTest() {
    options.engine.screen = {720, 1280};
    ConfigureRemote(R"({"popup_at_back_to_index": "none"})");
    Start();
    for (const std::string& page : {pages[0], pages[1]}) {
      OpenPage(*driver, page);
      driver->Tap(State().canvasRect.Center());
      Fill({20, 20}, kBlue);
      works.push_back(GoHome());
    }
    driver.reset();
    if (GetParam().changesForm) ConfigureRemote(R"({"save_as_raw": false})");
  }

  /// Opens a page and changes it. Everything but that change is on the disk afterwards.
  void DrawIn(RemoteApp& app) {
    const std::vector<std::string> toWork{"tap Gallery", "tap " + works[0]};
    const std::vector<std::string> toPage{"tap NewColoring", "tap Santa", "tap " + pages[2]};
    app.Run("wait 4");
    for (const std::string& command : GetParam().isFirstOfItsWork ? toPage : toWork) {
      app.Run(command), app.Run("wait 1");
    }
    for (const char* command : {"wait 1", "tap 300 900", "tap ToolLine", "drag 200 700 500 1000", "wait 2"}) {
      app.Run(command);
    }
    if (GetParam().goesHome) app.Run("tap Home"), app.Run("wait 2");
  }

  /// Lets one save run to its end, and answers how many changes it makes up to the last of the work's files.
  int SaveUndisturbed() {
    RemoteApp app(options);
    DrawIn(app);
    FolderWatch watch(data.Path());
    app.Run(GetParam().Cause()), app.Run("wait 1");
    data.Put("end", "");
    int changes = 0, last = 0;
    for (std::string name; (name = watch.Next()) != "end";) {
      ++changes;
      if (name.find("_share.") == std::string::npos) continue;
      saved = name.substr(0, name.find("_share."));
      last = changes;
    }
    return last;
  }

  /// The kill follows a change of the folder, at once or up to a few milliseconds later.
  void KillAfter(int changes, std::chrono::microseconds delay) {
    RemoteApp app(options);
    DrawIn(app);
    FolderWatch watch(data.Path());
    app.Send(GetParam().Cause());
    while (changes-- > 0) watch.Next();
    std::this_thread::sleep_for(delay);
    ASSERT_EQ(app.Kill(), -SIGKILL);
  }

  /// Starts on what a kill has left, and opens every work from the gallery.
  void OpenEveryWork(bool savedOneExists) {
    Launch();
    driver->WaitFor("Gallery");
    EXPECT_FALSE(driver->CanTouch("Accept")) << "the preferences were lost";
    std::set<std::string> expected(works.begin(), works.end());
    if (savedOneExists) expected.insert(saved);
    EXPECT_THAT(SaveLoad::GETSavedDrawingFileNames(), testing::SizeIs(expected.size()));
    for (const std::string& work : expected) {
      Tap("Gallery"), Tap(work);
      WaitForCanvas(*driver);
      EXPECT_EQ(State().page, work);
      EXPECT_FALSE(Drawer().BoolCanvasClear()) << work;
      GoHome();
    }
    driver->Quit();
    EXPECT_EQ(driver->ErrorCount(), 0);
    driver.reset();
    EXPECT_FALSE(HasHalfWrittenFile());
  }

  bool HasHalfWrittenFile() const {
    return std::ranges::any_of(data.Files(),
                               [](std::filesystem::path file) { return IsTemporaryFileName(file.filename()); });
  }

  const std::vector<std::string> pages = PageIdsOfCategory("Santa");
  std::vector<std::string> works;
  std::string saved;
};

TEST_P(KillTest, EveryWorkOpensAndEachFileIsWhollyOldOrNew) {
  const FolderImage before = ImageOf(data);
  const int changes = SaveUndisturbed();
  ASSERT_GT(changes, 1);
  const FolderImage oldFiles = Below(before, saved), newFiles = Below(ImageOf(data), saved);
  ASSERT_EQ(newFiles.size(), 3u);
  ASSERT_TRUE(newFiles != oldFiles);

  std::mt19937 random(changes);
  std::map<std::string, int> outcomes;
  int inside = 0;
  // A kill that comes too late on a busy machine is checked like the others, but does not count.
  const int wanted = IsLongRun() ? 125 : 3;
  for (int kills = 0; inside < wanted; ++kills) {
    ASSERT_LT(kills, 2 * wanted + 20) << "the kills do not fall inside the saves";
    Restore(data, before);
    const int change = 1 + random() % (changes - 1);
    ASSERT_NO_FATAL_FAILURE(KillAfter(change, std::chrono::microseconds(random() % 2 ? 0 : random() % 3000)));

    const FolderImage left = ImageOf(data), files = Below(left, saved);
    std::string outcome = HasHalfWrittenFile() ? "half-written" : "tidy";
    for (const auto& [file, content] : files) {
      const auto isIn = [&](const FolderImage& image) { return image.contains(file) && image.at(file) == content; };
      ASSERT_TRUE(isIn(oldFiles) || isIn(newFiles)) << file << " is neither old nor new";
      outcome += fmt::format(", {} {}", isIn(oldFiles) ? "old" : "new", file.substr(saved.size()));
    }
    for (const char* part : {"_clean", "_data", "_share"}) {
      ASSERT_TRUE(oldFiles.empty() || !Below(files, saved + part).empty()) << part << " is gone";
    }
    ASSERT_TRUE(Below(left, works[1]) == Below(before, works[1]));

    if (HasHalfWrittenFile() || (files != oldFiles && files != newFiles)) ++inside;
    SCOPED_TRACE(outcome);
    // The same outcome has the same bytes, which need not be opened again.
    // A journal that a kill leaves is whole, since a kill can't cut one write short: the start puts the new files in
    // place. It may be that of another batch, such as the preferences'.
    const bool isSavedByJournal = left.contains(kJournalName) && left.at(kJournalName).find(saved) != std::string::npos;
    if (++outcomes[outcome] == 1) OpenEveryWork(!files.empty() || isSavedByJournal);
  }
  for (const auto& [outcome, count] : outcomes) RecordProperty(outcome, count);
}

INSTANTIATE_TEST_SUITE_P(, KillTest, testing::ValuesIn(kSaves), testing::PrintToStringParamName());

/// A pause from which the app never comes back.
struct LastPause {
  const char* name;
  std::vector<std::string> commands;  ///< From the index to the moment before the pause.
  bool isUnderAdvert;
  std::vector<std::string> way;  ///< From the index of the next start to the tile of what was made.
};
const LastPause kLastPauses[] = {
    {"UnderAnAdvert",
     {"tap NewColoring", "tap Santa", "tap " + PageIdsOfCategory("Santa")[0], "wait 2", "tap 200 500", "tap 360 640",
      "tap 500 800", "tap ToolLine"},
     true,
     {"Gallery"}},
    {"InTheCreator", {"tap Design", "drag 360 640 460 700 520 820 360 640"}, false, {"NewColoring", "OwnDesign"}},
};

void PrintTo(const LastPause& pause, std::ostream* out) { *out << pause.name; }

class LastPauseTest : public SavingTest, public testing::WithParamInterface<LastPause> {};

TEST_P(LastPauseTest, WhatWasMadeBeforeIsThereAfterAKill) {
  Configure("edition.json", EditionWith(R"({"adUnits": {"interstitial": "house"}})"));
  Configure("adverts/house/advert.png", AsText(EncodePng(Bitmap::Filled(90, 160, TextureFormat::RGB24))));
  ConfigureRemote(R"({"interstitial_mode_new": "SwitchDrawingTool", "seconds_before_first_video_ad": 0,
                      "seconds_before_first_interstitial_while_coloring": 0,
                      "seconds_between_interstitials_while_coloring": 0, "inapp_review_enablefromsession": -1})");
  {
    RemoteApp app(options);
    for (const char* command : {"wait 3", "tap Accept", "wait 3"}) app.Run(command);
    for (const std::string& command : GetParam().commands) app.Run(command), app.Run("wait 1");
    ASSERT_EQ(app.Ask("controls").find("\"CloseAdvert\"") != std::string::npos, GetParam().isUnderAdvert);
    app.Run("pause");
    ASSERT_EQ(app.Kill(), -SIGKILL);
  }

  Start();
  const auto works = SaveLoad::GETSavedDrawingFileNames();
  const auto designs = SaveLoad::GetCreatedMandalaColoringpageFileNames();
  ASSERT_EQ(works.size() + designs.size(), 1u);
  const std::string made = works.empty() ? std::filesystem::path(designs.begin()->first).stem().string()
                                         : works.begin()->first.substr(0, works.begin()->first.rfind("_share"));
  for (const std::string& control : GetParam().way) Tap(control);
  Tap(made);
  WaitForCanvas(*driver);
  EXPECT_EQ(State().page, made);
}

INSTANTIATE_TEST_SUITE_P(, LastPauseTest, testing::ValuesIn(kLastPauses), testing::PrintToStringParamName());

using KillAfterYesTest = SavingTest;

TEST_F(KillAfterYesTest, AWorkThatTheUserSaidToKeepIsThereThoughAPromotionStillHoldsTheWayHome) {
  ConfigureRemote(R"({"popup_at_back_to_index": "Review", "min_seconds_before_first_promoscreen": -1,
                      "min_seconds_between_promoscreens": -1})");
  {
    RemoteApp app(options);
    for (const char* command : {"wait 3", "tap Accept", "wait 3"}) app.Run(command);
    for (const std::string& command :
         std::vector<std::string>{"tap NewColoring", "tap Santa", "tap " + PageIdsOfCategory("Santa")[0], "tap 360 640",
                                  "tap Home", "tap Yes"}) {
      app.Run(command), app.Run("wait 1");
    }
    ASSERT_THAT(app.Ask("state"), testing::HasSubstr(R"("popup":"Review")"));
    ASSERT_EQ(app.Kill(), -SIGKILL);
  }

  Start();
  EXPECT_EQ(SaveLoad::GETSavedDrawingFileNames().size(), 1u);
}

using UndoneKillTest = SavingTest;

TEST_F(UndoneKillTest, WhatAPauseKeptOfANewWorkOrDesignIsGoneOnceAnUndoLeftNothingThoughAKillFollows) {
  const struct {
    const char* what;
    std::vector<std::string> commands;  ///< From the index to the moment before the pause.
    std::string kept;                   ///< The folder in which the pause writes.
  } cases[]{
      {"a fill on a page",
       {"tap NewColoring", "tap Santa", "tap " + PageIdsOfCategory("Santa")[0], "wait 2", "tap 360 640"},
       ""},
      {"a stroke in the creator", {"tap Design", "wait 1", "drag 360 640 460 700 520 820 360 640"}, "createdMandala"},
  };
  const auto keptFiles = [&](const std::string& folder) {
    std::size_t count = 0;
    for (const std::string& file : data.Files()) {
      count += file.starts_with(folder) && (file.ends_with("_clean.raw") || file.starts_with("createdMandala/"));
    }
    return count;
  };
  for (const auto& [what, commands, folder] : cases) {
    SCOPED_TRACE(what);
    {
      RemoteApp app(options);
      app.Run("wait 3");
      if (app.Ask("controls").find("\"Accept\"") != std::string::npos) app.Run("tap Accept"), app.Run("wait 3");
      for (const std::string& command : commands) app.Run(command), app.Run("wait 1");
      for (const char* command : {"pause", "resume", "wait 1"}) app.Run(command);
      ASSERT_EQ(keptFiles(folder), 1u) << "the pause kept it";
      for (const char* command : {"tap Undo", "wait 1"}) app.Run(command);
      ASSERT_EQ(app.Kill(), -SIGKILL);
    }
    EXPECT_EQ(keptFiles(folder), 0u);
    Start();
    EXPECT_THAT(SaveLoad::GETSavedDrawingFileNames(), testing::IsEmpty());
    EXPECT_THAT(SaveLoad::GetCreatedMandalaColoringpageFileNames(), testing::IsEmpty());
    driver.reset();
  }
}

}  // namespace
}  // namespace tinsel
