/*
 * Exercises sharing, mail, printing, notifications, links and device facts on the desktop. The
 * first group of tests runs real processes: PATH leads to a temporary folder of small shell
 * scripts, a test calls a plugin, and the arguments that a script wrote down, the notices and the
 * copied files show what happened. Those processes run beside the test, so their results are
 * awaited by polling the device. The second group reads a log of launches instead, and checks how
 * settings are read.
 */
#include <thread>

#include <gmock/gmock.h>

#include "desktop/device/process_launcher.h"
#include "platform/core/service.h"
#include "platform/services/device_plugin.h"
#include "platform/services/system.h"
#include "support/device_test.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// Sets an environment variable for as long as the object lives. It keeps the name as a bare
// pointer, so the name must outlive it, as a string literal does.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name(name) {
    // The old value is copied before setenv, which may invalidate the pointer that getenv
    // returned.
    if (const char* present = std::getenv(name)) before = present;
    setenv(name, value.c_str(), 1);
  }
  // A variable that was absent is removed again, not left behind as an empty one.
  ~ScopedVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

 private:
  const char* name;
  std::optional<std::string> before;
};

/// The real launcher, with nothing on PATH but stand-ins that write their arguments down.
class DesktopDeviceTest : public DeviceTest {
 protected:
  // The members below are built before this body runs, so PATH already leads to the scripts when
  // the device starts.
  DesktopDeviceTest() {
    folder.Put("cache/-share.jpg", "picture");
    host.launcher = std::make_shared<ProcessLauncher>();
    host.showNotice = [this](const std::string& line) { notices.push_back(line); };
    // The comma stores the text first and then returns true as the callback's answer.
    host.setClipboard = [this](const std::string& text) { return clipboard = text, true; };
    host.bringToFront = [this] { ++activations; };
    StartDevice({});
  }

  void Install(const std::string& program, std::string_view then = "") {
    // The script writes one argument per line to a side file and then renames it, so a test that
    // sees the .args file finds it complete. It calls /bin/mv by its full path because PATH holds
    // nothing but the scripts. The extra commands run after that, so even a failing program leaves
    // its arguments.
    bin.Put(program,
            fmt::format("#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$0.new\"; /bin/mv \"$0.new\" \"$0.args\"\n{}\n", then));
    fs::permissions(bin.Path() / program, fs::perms::owner_all);
  }

  /// Real processes take real time.
  void PollUntil(const std::function<bool()>& isDone) {
    // The comma polls the device before each check, for 30,000 rounds of at least 1 ms. The
    // condition is asked once more below, so it has to stay true once met. A failed assertion
    // there leaves only this helper, and the test goes on.
    for (int i = 0; i < 30'000 && (device->Poll(), !isDone()); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(isDone());
  }
  void AwaitFile(const std::string& name) {
    PollUntil([&] { return fs::exists(bin.Path() / name); });
  }
  void AwaitNotice(const std::string& line) {
    // Only the latest notice counts, so a later one hides the line that is awaited.
    PollUntil([&] { return !notices.empty() && notices.back() == line; });
  }

  /// The arguments of the program's next run.
  std::vector<std::string> ArgumentsOf(const std::string& program) {
    AwaitFile(program + ".args");
    std::vector<std::string> arguments;
    std::ifstream file(bin.Path() / (program + ".args"));
    for (std::string line; std::getline(file, line);) arguments.push_back(line);
    // Without this removal the next call would find the old file and return the previous run's
    // arguments.
    fs::remove(bin.Path() / (program + ".args"));
    return arguments;
  }

  static SharingPlugin& Sharing() { return Service<SharingPlugin>::Get(); }
  static LocalNotificationsPlugin& Notifications() { return Service<LocalNotificationsPlugin>::Get(); }

  TemporaryFolder bin;
  // Declared after bin, whose path it needs; being destroyed in reverse order, it also restores
  // PATH before bin goes.
  ScopedVariable path{"PATH", bin.Path()};
  std::string picture = folder.Path() / "cache/-share.jpg";
  std::vector<std::string> notices;
  std::string clipboard;
  int activations = 0;
};

TEST_F(DesktopDeviceTest, ASharedPictureIsCopiedUnderAFreeNameAndOpened) {
  Install("xdg-open");
  folder.Put("Pictures/Tinsel-1.jpg", "older");
  Sharing().ShareImage(picture, "Look!", "Share", "");
  // Tinsel-1.jpg is taken by other content, so the copy gets number 2 and the older file stays as
  // it was.
  EXPECT_THAT(ArgumentsOf("xdg-open"), ElementsAre(folder.Path() / "Pictures/Tinsel-2.jpg"));
  EXPECT_EQ(folder.Content("Pictures/Tinsel-1.jpg"), "older");
  EXPECT_EQ(folder.Content("Pictures/Tinsel-2.jpg"), "picture");
  EXPECT_THAT(notices, ElementsAre("Picture saved as " + (folder.Path() / "Pictures/Tinsel-2.jpg").string()));

  // The copy would have taken its ending from the source, so a leftover would be called
  // Tinsel-1.gone.
  Sharing().ShareImage(picture + ".gone", "", "", "");
  EXPECT_THAT(notices.back(), testing::StartsWith("The picture could not be saved"));
  EXPECT_FALSE(fs::exists(folder.Path() / "Pictures/Tinsel-1.gone"));
}

TEST_F(DesktopDeviceTest, AnEmailedPictureIsACopyInThePicturesFolderThatOutlastsTheAppsOwn) {
  Install("xdg-email");
  Sharing().ShareToEmail("", "", "", picture, "");
  EXPECT_THAT(ArgumentsOf("xdg-email"),
              ElementsAre("--attach", folder.Path() / "Pictures/Tinsel-1.jpg", testing::StartsWith("mailto:")));
  EXPECT_THAT(notices, ElementsAre("Picture saved as " + (folder.Path() / "Pictures/Tinsel-1.jpg").string() +
                                   "; opening your e-mail…"));
  fs::remove(picture);
  EXPECT_EQ(folder.Content("Pictures/Tinsel-1.jpg"), "picture");

  // With the source gone the second share fails, although the first copy is still in the folder.
  Sharing().ShareToEmail("", "", "", picture, "");
  EXPECT_THAT(notices.back(), testing::StartsWith("The picture could not be saved"));
}

TEST_F(DesktopDeviceTest, APictureSharedAgainIsTheCopyAlreadyInThePicturesFolderNamedFromHome) {
  Install("xdg-open");
  Install("xdg-email");
  // With HOME at the test's folder, the notices shorten the copy's path to one that starts with
  // ~/.
  const ScopedVariable home{"HOME", folder.Path()};
  // Each pair is the picture's content and the number its copy must have. The fourth round brings
  // back the first content and must find Tinsel-1 again, although Tinsel-2 is the newest copy.
  const std::pair<const char*, int> cases[] = {{"picture", 1}, {"picture", 1}, {"changed", 2},
                                               {"picture", 1}, {"changed", 2}, {"changed again", 3}};
  for (int i = 0; const auto& [content, number] : cases) {
    SCOPED_TRACE(i);
    folder.Put("cache/-share.jpg", content);
    const bool byEmail = i++ % 2 == 1;
    byEmail ? Sharing().ShareToEmail("", "", "", picture, "") : Sharing().ShareImage(picture, "", "", "");
    const auto arguments = ArgumentsOf(byEmail ? "xdg-email" : "xdg-open");
    const std::string copy = fmt::format("Pictures/Tinsel-{}.jpg", number);
    // For xdg-email the path follows --attach and is argument 1; for xdg-open it is argument 0.
    EXPECT_EQ(arguments.at(byEmail ? 1 : 0), folder.Path() / copy);
    EXPECT_EQ(folder.Content(copy), content);
    EXPECT_THAT(notices.back(), testing::StartsWith("Picture saved as ~/" + copy));
  }
  // Six shares of three different contents leave three files.
  EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder.Path() / "Pictures")), 3);
}

TEST_F(DesktopDeviceTest, OutsideTextNeverBecomesAnOptionOrACommand) {
  Install("xdg-email");
  Sharing().ShareToEmail("-a@b.org?cc=x", "--help", "$(id) &attach=/etc/passwd\r\né", picture, "");
  // The ? and = in the address and the & in the body are percent-encoded, so they cannot start new
  // mail fields. The line break becomes %0D%0A, and é becomes its two UTF-8 bytes, %C3%A9.
  EXPECT_THAT(
      ArgumentsOf("xdg-email"),
      ElementsAre(
          "--attach", folder.Path() / "Pictures/Tinsel-1.jpg",
          "mailto:-a@b.org%3Fcc%3Dx?subject=--help&body=%24%28id%29%20%26attach%3D%2Fetc%2Fpasswd%0D%0A%C3%A9"));

  Install("lp");
  Service<PrintingPlugin>::Get().PrintImage(picture, "-n 99; id", "A4 copies=99");
  // The title loses its leading dash, and a paper size with a space in it is dropped whole, so no
  // media option appears. The -- ends the options before the path.
  EXPECT_THAT(ArgumentsOf("lp"), ElementsAre("-t", "n 99; id", "-o", "fit-to-page", "--", picture));
  AwaitNotice("Sent to the printer");
  Service<PrintingPlugin>::Get().PrintImage(picture, "Job", "A4");
  EXPECT_THAT(ArgumentsOf("lp"), testing::Contains("media=A4"));

  Sharing().ShareText("--text", "", "");
  EXPECT_EQ(clipboard, "--text");
}

TEST_F(DesktopDeviceTest, MissingAndFailingProgramsAreNamed) {
  // Nothing is installed yet, so lp cannot be found.
  Service<PrintingPlugin>::Get().PrintImage(picture, "Job", "");
  AwaitNotice("This needs lp, which is not installed");
  Install("xdg-email", "exit 3");
  Sharing().ShareToEmail("", "", "", picture, "");
  AwaitNotice("That did not work: xdg-email failed");
  // The picture is unchanged since the e-mail, so its copy is still Tinsel-1. xdg-open is missing,
  // but the notice still says where the picture was saved.
  Sharing().ShareImage(picture, "", "", "");
  AwaitNotice("Saved as " + (folder.Path() / "Pictures/Tinsel-1.jpg").string() + ", but xdg-open could not show it");
}

TEST_F(DesktopDeviceTest, ADueNotificationOutlastsARestartAndIsHandedBackOnce) {
  // Printing the action's name, default, is how the script plays a user who clicks the
  // notification.
  Install("notify-send", "echo default");
  // The later notification with id 7 replaces this one; otherwise it would be due after 5 seconds
  // and show up in the check at 59.
  Notifications().SetScheduledLocalNotification({.seconds = 5, .id = 7, .title = "Replaced"});
  Notifications().SetScheduledLocalNotification({.seconds = 60,
                                                 .id = 7,
                                                 .returnValue = "page",
                                                 .title = "--hi",
                                                 .shortDescription = "<a> & \\n",
                                                 .importance = 3});
  Notifications().SetScheduledLocalNotification({.seconds = 5, .id = 8, .tag = "Daily"});
  Notifications().RemoveNotificationsWithTag("Daily");
  // After the restart the notification can only come from what was stored.
  StartDevice({});
  clock.Advance(59);
  device->Poll();
  EXPECT_LT(Notifications().GetNotificationId(), 0);

  clock.Advance(1);
  // The title follows --, so its own dashes are no option. In the text < and & become entities,
  // the backslash is doubled, and > stays.
  EXPECT_THAT(ArgumentsOf("notify-send"), ElementsAre("--app-name=Tinsel", "--urgency=normal", "--action=default=Open",
                                                      "--", "--hi", "&lt;a> &amp; \\\\n"));
  PollUntil([&] { return activations == 1; });
  EXPECT_EQ(Notifications().GetNotificationId(), 7);
  EXPECT_EQ(Notifications().GetNotificationReturnValue(), "page");
  // Until it is cleared the answer can be read repeatedly; afterwards a negative id again means
  // that there is none.
  Notifications().ClearReceivedNotificationData();
  EXPECT_LT(Notifications().GetNotificationId(), 0);
  DataFolder::WaitForWrites();
  EXPECT_EQ(folder.Content("notifications.json"), "[]");
}

TEST_F(DesktopDeviceTest, AShownNotificationDoesNotBlockAndCanBeWithdrawn) {
  // The script stays until it is interrupted or its own file disappears. Only the INT trap creates
  // the .closed file, so that file proves that the signal arrived.
  Install("notify-send",
          "trap 'echo default; : >\"$0.closed\"; exit' INT; : >\"$0.shown\"; while [ -e \"$0\" ]; do /bin/sleep 0.01; "
          "done");
  // The stored list breaks off in mid-value; the device must still start and show new
  // notifications.
  folder.Put("notifications.json", "[{\"id\": ");
  StartDevice({});
  Notifications().SetScheduledLocalNotification({.id = 1, .title = "Hello"});
  AwaitFile("notify-send.shown");
  Notifications().RemoveAllNotifications();
  AwaitFile("notify-send.closed");
  // The script prints default on its way out, but a withdrawn notification must not count as
  // clicked.
  EXPECT_EQ(activations, 0);
  EXPECT_THAT(notices, IsEmpty());
}

using HeadlessDeviceTest = DeviceTest;

TEST_F(HeadlessDeviceTest, OnlyWebMailAndStoreLinksAreOpenedTheseAsWebPages) {
  for (const char* link :
       {"HTTPS://a.org/x --y", "file:///etc/passwd", "mailto:a@b.org", "--help", "/bin/sh", "", "javascript:alert(1)",
        "http://a.org/\n", " http://a.org", "market://details?id=a&referrer=b",
        "market://details?id=org.example.tinsel", "market://details?id=a\n"}) {
    Service<System>::Get().OpenUrl(link);
  }
  // Four of the twelve links get through. The space becomes %20, which keeps --y inside the one
  // argument, while a leading space or a line break rules a link out.
  EXPECT_EQ(folder.Content("launched.log"), R"(["xdg-open","HTTPS://a.org/x%20--y"]
["xdg-open","mailto:a@b.org"]
["xdg-open","https://store.example.org/details?id=a&referrer=b"]
["xdg-open","https://get.example.org/tinsel"]
)");
}

TEST_F(HeadlessDeviceTest, FactsComeFromTheFileAndTheComputer) {
  const ScopedVariable locale("LC_ALL", "tr_TR.UTF-8");
  const DeviceFacts shipped = DeviceFacts::Load();
  // The language comes from LC_ALL, with tr_TR.UTF-8 turned into tr-TR.
  EXPECT_EQ(std::tuple(shipped.sdk, shipped.dpi, shipped.online, shipped.language), std::tuple(30, 400, true, "tr-TR"));
  EXPECT_GT(shipped.memoryMegabytes, 100);

  StartDevice(DeviceFacts::Parse(R"({"online": false, "installedPackages": ["org.example.reef"]})"));
  EXPECT_FALSE(Service<System>::Get().IsInternetReachable());
  EXPECT_TRUE(Service<DeviceInfoPlugin>::Get().IsAppInstalled("org.example.reef"));
  // Package names are compared whole, so the beginning of an installed name does not match.
  EXPECT_FALSE(Service<DeviceInfoPlugin>::Get().IsAppInstalled("org.example"));

  // Wrong types, a fraction, a number out of range and unknown keys are all refused, and case
  // matters in Online. The key with a line break in it checks that the message still fits on one
  // line.
  for (const char* json :
       {"", "{", "[]", R"({"sdk": "30"})", R"({"sdk": 1.5})", R"({"dpi": 1e300})", R"({"online": 1})",
        R"({"installedPackages": [1]})", R"({"a\nb": 1})", R"({"Online": true})"}) {
    EXPECT_THAT([&] { DeviceFacts::Parse(json); },
                testing::ThrowsMessage<std::runtime_error>(testing::MatchesRegex("device.json: [^\n]+")))
        << json;
  }
}

TEST_F(HeadlessDeviceTest, ThePicturesFolderFollowsTheUsersSettings) {
  // The two XDG variables are empty, which must count as not set.
  const ScopedVariable home("HOME", folder.Path()), config("XDG_CONFIG_HOME", ""), pictures("XDG_PICTURES_DIR", "");
  EXPECT_EQ(UserPicturesFolder(), folder.Path() / "Pictures");
  // The music line comes first to show that the right key is picked, and $HOME has to be expanded.
  folder.Put(".config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n");
  EXPECT_EQ(UserPicturesFolder(), folder.Path() / "Meine Bilder");
}

}  // namespace
}  // namespace tinsel
