/*
 * Drives notification scheduling in two ways and checks what stays pending, what the desktop is
 * asked to show and what analytics records. The scheduling tests set a clock and remote settings,
 * run the scheduler directly and read the stored schedule back. The desktop tests run the whole
 * app with a launcher that records commands and answers them as clicks, so a notification goes
 * from schedule to launcher and back into the app as a tap. Time moves by hand in both, so the
 * order of pausing, advancing and stepping decides what falls due.
 */
#include <nlohmann/json.hpp>

#include "desktop/device/notification_schedule.h"
#include "engagement/local_notification_manager.h"
#include "engagement/notification_scheduling.h"
#include "platform/storage/image_codec.h"
#include "screens/window_manager.h"
#include "startup/app_settings.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"
#include "support/analytics_file.h"
#include "support/app_test.h"
#include "support/manager_test.h"

namespace tinsel {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Type = VantorsLocalNotifications::NotificationType;

class NotificationSchedulingTest : public ManagerTest {
 protected:
  NotificationSchedulingTest() {
    // The install time is asked for before a test moves the clock, since the cases count their
    // hours from it.
    AppSettings::AppInstallDateTime();
    SettingsTheme::InitializeNotifications();
  }

  /// The ids that are pending afterwards, when 7 was before.
  std::vector<int> Schedule() {
    VantorsLocalNotifications::CancelAllNotifications();
    // Id 7 is a marker that tells two outcomes apart: a result of {7} means the scheduler left the
    // list alone, an empty one means it withdrew what was pending and added nothing.
    VantorsLocalNotifications::ScheduleNotification({.NotificationId = 7, .NotificationMoment = clock.Now() + 1h});
    // The page lookup is replaced by a rule under which "snowman" is the one page that exists.
    ScheduleNotifications(items, [](const std::string& page) { return page == "snowman"; });
    std::vector<int> ids;
    for (const auto& pending : LoadNotificationSchedule()) ids.push_back(pending.id);
    return ids;
  }

  std::vector<NotificationItem>& items = LocalNotificationManager::NotificationItems();
  RemoteDefinitions& remote = RemoteSettings::Settings();
};

TEST_F(NotificationSchedulingTest, DayTypeAndScenarioDecide) {
  // Hours 0 and 71 still get a reminder, 72 begins a day without one and leaves the marker, and
  // 480, which is day 20, gets one again. The type is matched without regard to case. A type that
  // does not fit, or scenario 0 or 7, empties the list.
  const struct {
    int hoursSinceInstall;
    const char* type;
    int scenario;
    std::vector<int> pending;
  } cases[] = {{0, "all", 1, {1}}, {71, "GENERAL", 1, {1}},       {72, "all", 1, {7}}, {480, "all", 1, {1}},
               {0, "None", 1, {}}, {0, "DailyNewContent", 1, {}}, {0, "all", 0, {}},   {0, "all", 7, {}}};
  for (const auto& c : cases) {
    clock.SetNow(AppSettings::AppInstallDateTime() + 1h * c.hoursSinceInstall);
    remote.NotificationType = c.type;
    remote.notificationScenario = c.scenario;
    // c refers into the array, so the pointer difference is the index of the failing case.
    EXPECT_EQ(Schedule(), c.pending) << "case " << &c - cases;
  }
}

// The copy with id 2 has the same hour as the first definition. It must not step in when the first
// is skipped for a missing page or an unknown text term, so the result is then empty and not {2}.
TEST_F(NotificationSchedulingTest, ASkippedDefinitionUsesUpItsHour) {
  items.push_back(items[0]);
  items[1].NotificationId = 2;
  items[0].NotificationType = Type::PlayColoringPage;
  EXPECT_THAT(Schedule(), IsEmpty()) << "its page is missing";
  items[0].NotificationActionInfo = "snowman";
  EXPECT_THAT(Schedule(), ElementsAre(1));
  items[0].NotificationTextId = "No.such.term";
  EXPECT_THAT(Schedule(), IsEmpty());
}

TEST_F(NotificationSchedulingTest, TheIconComesFromItsOwnFolderOnly) {
  // The picture in the folder is 8 pixels wide and the fallback 192, so the decoded width tells
  // which was used. Blanks around the name are dropped; a name that leads out of the folder falls
  // back like a missing one.
  config.Put("Images/Notifications/small.png", AsText(EncodePng(Bitmap::Filled(8, 8, TextureFormat::RGBA32))));
  const std::pair<const char*, int> cases[] = {{" small ", 8}, {"../app_icon", 192}, {"missing", 192}};
  for (const auto& [name, side] : cases) {
    remote.notificationIcon = name;
    Schedule();
    EXPECT_EQ(DecodeImage(FileBytes(LoadNotificationSchedule().at(0).iconPath)).width, side) << name;
  }
}

/// A desktop on which the user clicks every notification.
struct ClickingUser final : Launcher {
  // Keeps the callback until the next Poll, as a real command would finish later. There is room
  // for one: a second Start before Poll replaces the first callback, though both commands stay in
  // shown.
  Id Start(const Command& command, Callback done) override {
    shown.push_back(command);
    pending = std::move(done);
    return 1;
  }
  void Stop(Id) override { pending = nullptr; }
  void Poll() override {
    // The callback is taken out before it runs, so a Start made from inside it can store a new one
    // without losing it.
    if (pending) std::exchange(pending, nullptr)({.output = "default\n"});
  }

  std::vector<Command> shown;
  Callback pending;
};

class NotificationTest : public AppTest {
 protected:
  // The member initialiser of user has already run when this body does, so the launcher is never
  // null.
  NotificationTest() { options.host = DesktopHost{.launcher = user, .picturesFolder = data.Path()}; }

  // The two steps come after the clock has moved and before the app resumes, so whatever fell due
  // is handled while the app is still in the background.
  void StayAway(double hours) {
    driver->Pause();
    driver->GetClock().Advance(hours * 3600);
    driver->Step(2);
    driver->Resume();
  }

  // Changes the definition in place and then reports a click with its id, so the click handler
  // meets the new page.
  void TapNotificationOfPage(const std::string& page) {
    auto& item = LocalNotificationManager::NotificationItems().at(0);
    item.NotificationType = Type::PlayColoringPage;
    item.NotificationActionInfo = page;
    VantorsLocalNotifications::OnReceivedUserNotificationClick(item.NotificationId, "");
    driver->Wait(1);
  }

  std::shared_ptr<ClickingUser> user = std::make_shared<ClickingUser>();
};

TEST_F(NotificationTest, ItIsDeliveredADayLaterAndItsTapIsReported) {
  Start();
  driver->Wait(11);
  // Each absence puts the reminder off to a day after the latest leaving. Two of 23 hours show
  // nothing although they add up to 46; one of 25 passes the 24.
  StayAway(23);
  EXPECT_THAT(user->shown, IsEmpty());
  EXPECT_FALSE(LocalNotificationManager::StartedViaNotificationClick());

  StayAway(23);
  EXPECT_THAT(user->shown, IsEmpty()) << "leaving again put it off";
  StayAway(25);
  EXPECT_THAT(user->shown, ElementsAre(testing::Contains("TIME TO COLOUR!")));
  driver->Wait(21);
  driver->Quit();
  EXPECT_THAT(data.Content("analytics.jsonl"),
              AllOf(HasSubstr(R"("NotificationClickId":"1")"),
                    HasSubstr(R"("NotificationClickValue":"HOUR0-ACTIONINFO-General")"),
                    HasSubstr(R"("NotificationSessionDuration":20)"), HasSubstr("StartFromNotification")));
}

TEST_F(NotificationTest, ATapWhileTheAppRunsIsReportedWithoutEndingTheSession) {
  // driver does not exist before Start, so the callback captures the test and looks driver up when
  // it is called.
  options.host->bringToFront = [this] { driver->GetApp().BringToFront(); };
  Start();
  driver->Wait(6);  // Past the scheduling after the remote settings, which withdraws what was pending.
  VantorsLocalNotifications::ScheduleNotification(
      {.NotificationId = 1, .NotificationMoment = now + 7s, .NotificationTitle = "Hello"});
  driver->Wait(3);
  driver->Quit();
  const auto story = AnalyticsStory(data.Content("analytics.jsonl"));
  EXPECT_THAT(story, testing::Contains("NotificationClicks"));
  // Quitting accounts for the one ended session; a second would mean that the tap had closed the
  // running one.
  EXPECT_THAT(story, testing::Contains(StartsWith("SessionEnded")).Times(1));
}

TEST_F(NotificationTest, AReminderComesOnlyWhenItFallsDueWhileTheAppRunsAndSpeaksItsLanguage) {
  options.language = "fr";
  Start();
  driver->Wait(6);  // Past the scheduling after the remote settings.
  const std::pair<bool, const char*> cases[] = {{false, "Ouvrir"}, {true, nullptr}};
  for (const auto& [closedMeanwhile, button] : cases) {
    SCOPED_TRACE(closedMeanwhile);
    user->shown.clear();
    VantorsLocalNotifications::ScheduleNotification(
        {.NotificationId = 99, .NotificationMoment = driver->GetClock().Now() + 60s, .NotificationTitle = "Salut"});
    // The clock moves between the two runs, so the reminder, due after 60 seconds, is three days
    // late when the app starts again.
    if (closedMeanwhile) Restart([&] { driver->GetClock().Advance(3 * 24 * 3600); });
    driver->Wait(70);
    if (button) {
      EXPECT_THAT(user->shown, ElementsAre(AllOf(testing::Contains("Salut"),
                                                 testing::Contains(fmt::format("--action=default={}", button)))));
    } else {
      EXPECT_THAT(user->shown, IsEmpty()) << "what fell due days ago is not news";
    }
  }
}

TEST_F(NotificationTest, AReminderIsWordedInTheLanguageOfTheRunThatShowsItAndAnOlderOneKeepsItsWords) {
  // On the third day after the install a reminder is scheduled for the fourth, on which the app schedules none.
  Start();
  // Hour 71 is still on a day that schedules. The reminder falls on the next, when the scheduler
  // leaves the list alone, so the new run does not replace it.
  Restart([&] { driver->GetClock().Advance(71 * 3600); });
  driver->Wait(6);  // Past the scheduling after the remote settings.
  ASSERT_THAT(LoadNotificationSchedule(), SizeIs(1));
  const std::int64_t due = LoadNotificationSchedule()[0].due;
  Restart([&] {
    driver->Options().language = "fr";
    auto schedule = nlohmann::json::parse(data.Content("notifications.json"));
    // This entry carries its finished title and text, so it must appear unchanged while the other
    // one turns French. Its due time, 10 seconds later, fixes the order of the two.
    schedule.push_back({{"due", due + 10},
                        {"id", 5},
                        {"tag", "General"},
                        {"returnValue", ""},
                        {"title", "HELLO"},
                        {"text", "Stored with its words"},
                        {"iconPath", ""},
                        {"importance", 3}});
    data.Put("notifications.json", schedule.dump());
    const auto seconds = std::chrono::floor<std::chrono::seconds>(driver->GetClock().UtcNow());
    // Sets the clock to 30 seconds before the first is due. The 50 seconds waited below then cover
    // both, at about 30 and 40.
    driver->GetClock().Advance(double(due - 30 - seconds.time_since_epoch().count()));
  });
  driver->Wait(50);
  const auto shows = [](const char* title, const char* text) {
    return AllOf(testing::Contains(title), testing::Contains(text), testing::Contains("--action=default=Ouvrir"));
  };
  EXPECT_THAT(user->shown,
              ElementsAre(shows("C’EST L’HEURE DE COLORIER !", "Détends-toi un moment avec un dessin de Noël."),
                          shows("HELLO", "Stored with its words")));
}

TEST_F(NotificationTest, ATapLeadsToTheIndexAndOffersItsPageIfThatStillExists) {
  Start();
  // Leaves the index first, so that finding it open afterwards proves that the tap led there.
  WindowManager::instance()->SwitchToPage(ScreenType::selectcoloringpage);
  TapNotificationOfPage("gone");
  EXPECT_EQ(State().screen, "index");
  EXPECT_EQ(State().popup, "none");
  TapNotificationOfPage(LibraryPageIds().front().id);
  EXPECT_EQ(State().popup, "LocalNotification");
}

}  // namespace
}  // namespace tinsel
