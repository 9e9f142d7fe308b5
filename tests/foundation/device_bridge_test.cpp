/*
 * Checks the layer between the app and the device plugins by putting mocks and fakes in the place
 * of the plugins: which calls reach them, with which arguments and how often. It covers sharing,
 * printing, notifications and the answers to permission requests. The last test needs no plugin;
 * it builds an engine and a desktop device for each row and checks what is concluded from screen,
 * density and system level.
 */
#include <gmock/gmock.h>

#include "foundation/permission_manager.h"
#include "foundation/vantors_device_info.h"
#include "foundation/vantors_local_notifications.h"
#include "foundation/vantors_native_tools.h"
#include "platform/core/service.h"
#include "platform/scene/scene_object.h"
#include "platform/services/device_plugin.h"
#include "support/device_test.h"

namespace tinsel {
namespace {

using namespace std::chrono_literals;
using Text = std::string_view;
using testing::ElementsAre;
using DeviceBridgeTest = DeviceTest;

// One mock serves as both plugins, so a single sequence can fix the order of calls across the two.
struct MockSharing : SharingPlugin, PrintingPlugin {
  MOCK_METHOD(void, InitiatePlugin, (Text, bool), (override));
  MOCK_METHOD(void, ShareToEmail, (Text, Text, Text, Text, Text), (override));
  MOCK_METHOD(void, ShareImage, (Text, Text, Text, Text), (override));
  MOCK_METHOD(void, ShareText, (Text, Text, Text), (override));
  MOCK_METHOD(void, PrintImage, (Text, Text, Text), (override));
};

// Records the requests and plays a tapped notification. An id of -1 means that there was no tap,
// and clearing goes back to it.
struct FakeNotifications : LocalNotificationsPlugin {
  void SetScheduledLocalNotification(const LocalNotificationRequest& request) override { requests.push_back(request); }
  void RemoveAllNotifications() override {}
  void RemoveNotificationsWithTag(Text) override {}
  int GetNotificationId() const override { return tapped; }
  std::string GetNotificationReturnValue() const override { return tapped < 0 ? "" : "page"; }
  void ClearReceivedNotificationData() override { tapped = -1; }

  std::vector<LocalNotificationRequest> requests;
  int tapped = -1;
};

TEST_F(DeviceBridgeTest, SetsThePluginUpOnceAndKeepsTheOrderOfArguments) {
  StartDevice({.sdk = 22});
  const auto plugin = std::make_shared<testing::StrictMock<MockSharing>>();
  Service<SharingPlugin>::Provide(plugin);
  Service<PrintingPlugin>::Provide(plugin);
  // The strict mock has no expectations yet, so any call that reached it here would fail the test.
  // Asking for an empty package must neither reach the plugin nor count as setting it up.
  EXPECT_FALSE(VantorsNativeTools::DeviceInfo::IsAppInstalled(""));
  EXPECT_FALSE(VantorsAndroidTools::IsInitialized());

  // Both setups must come before the first share, and as an expectation allows one call by
  // default, a second setup by a later share would fail.
  const testing::InSequence inOrder;
  EXPECT_CALL(*plugin, InitiatePlugin("VantorsPrintingPlugin", true));
  EXPECT_CALL(*plugin, InitiatePlugin("VantorsSharingPlugin", true));
  EXPECT_CALL(*plugin, ShareText("text", "header", ""));
  EXPECT_CALL(*plugin, ShareImage("path", "", "header", ""));
  // A share to one package fills the last argument and leaves the header empty; a share with a
  // header does the reverse.
  EXPECT_CALL(*plugin, ShareImage("path", "", "", "package"));
  EXPECT_CALL(*plugin, ShareToEmail("to", "subject", "text", "path", "header"));
  EXPECT_CALL(*plugin, PrintImage("path", "Tinsel document", "A4"));
  VantorsNativeTools::Sharing::ShareText("text", "header");
  VantorsNativeTools::Sharing::ShareImage("path", "header");
  VantorsNativeTools::Sharing::ShareImageToPackageName("path", "package");
  VantorsNativeTools::Sharing::ShareToEmail("to", "subject", "text", "path", "header");
  // PrintImage hands the picture over even though printing is reported as unavailable, and an
  // empty document name becomes "Tinsel document".
  EXPECT_FALSE(VantorsNativeTools::Printing::IsPrintFunctionAvailable());
  VantorsNativeTools::Printing::PrintImage("path", "", "A4");
}

TEST_F(DeviceBridgeTest, SchedulesInWholeSecondsAndReportsATapOnce) {
  using Bridge = VantorsLocalNotifications;
  const auto plugin = std::make_shared<FakeNotifications>();
  Service<LocalNotificationsPlugin>::Provide(plugin);
  // Fractions of a second are cut off towards zero: -900ms and 900ms both become 0, and 61.5
  // seconds become 61. The request a full second in the past is dropped, so three of the four
  // arrive.
  for (const auto ahead : {-1000ms, -900ms, 900ms, 61'500ms}) {
    Bridge::ScheduleNotification({3, "tag", "value", Bridge::NotificationType::PlayColoringPage, Time::Now() + ahead,
                                  "id", "name", "about", "title", "short", "long", "icon",
                                  Bridge::NotificationImportance::High, "title.term", "text.term"});
  }
  ASSERT_EQ(plugin->requests.size(), 3u);
  EXPECT_EQ(plugin->requests[0].seconds, 0);
  EXPECT_EQ(plugin->requests[1].seconds, 0);
  EXPECT_EQ(plugin->requests[2],
            (LocalNotificationRequest{61, 3, "tag", "value", "PlayColoringPage", "id", "name", "about", "title",
                                      "short", "long", "icon", 4, "title.term", "text.term"}));

  std::vector<std::string> reports;
  Bridge::OnReceivedUserNotificationClick.Add(
      [&](int id, const std::string& value) { reports.push_back(std::to_string(id) + value); });
  // The bridge is created before the tap is set, so the tap is found through pausing and resuming.
  SceneObject::Create("Notifications").Add<Bridge>();
  plugin->tapped = 3;
  // Two rounds of pause and return give two reports. The first carries the tap and clears it; the
  // second has id -1 and an empty value, so listeners must be ready for an id without a tap.
  for (const bool paused : {true, false, true, false}) engine.SetPaused(paused);
  EXPECT_THAT(reports, ElementsAre("3page", "-1"));
}

TEST_F(DeviceBridgeTest, OnlyTheGrantingMessageGrantsAPermission) {
  std::vector<bool> answers;
  // The callback stays in place after an answer: it receives true for the request and then false
  // for the denial message.
  PermissionManager::PermissionRequestCallback = [&](bool granted) { answers.push_back(granted); };
  PermissionManager::GrantPermission(PermissionManager::AndroidPermission::WRITE_EXTERNAL_STORAGE);
  Step();
  FindObject("PermissionManager")->Get<PermissionManager>()->PermissionRequestCallbackInternal("PERMISSION_DENIED");
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST(VantorsDeviceInfoTest, JudgesScreensAndWeakDevices) {
  using enum VantorsDeviceInfo::ScreenSize;
  struct Case {
    Vec2i screen;
    float reportedDpi;
    int sdk;
    float dpi;
    VantorsDeviceInfo::ScreenSize size;
    bool isBad;
  };
  // Densities of 25 and 1000 are kept, while 20 and 1200 are replaced by 160. Size does not follow
  // inches alone: 720x1280 at 160 is about 9.2 inches but MEDIUM, 1080x2340 at 400 about 6.4
  // inches but LARGE. With the same screen, level 23 counts as weak and 24 does not; level 0 alone
  // does not make a device weak.
  for (const Case& c : {Case{{1080, 2340}, 400, 30, 400, LARGE, false}, Case{{1080, 1920}, 1000, 0, 1000, SMALL, false},
                        Case{{720, 1280}, 20, 23, 160, MEDIUM, true}, Case{{720, 1280}, 1200, 24, 160, MEDIUM, false},
                        Case{{699, 999}, 25, 30, 25, SMALL, true}}) {
    // Built anew for each row, since screen and density are fixed at construction. The folder
    // comes first because the data folder and the device use it, and so it is also destroyed last.
    const TemporaryFolder folder;
    const VirtualClock clock;
    const Engine engine(clock, {.screen = c.screen});
    DataFolder::Open(folder.Path());
    const DesktopDevice device({.sdk = c.sdk, .dpi = c.reportedDpi}, HeadlessHost(folder.Path()));
    SCOPED_TRACE(c.reportedDpi);
    EXPECT_EQ(VantorsDeviceInfo::DPI(), c.dpi);
    EXPECT_FLOAT_EQ(VantorsDeviceInfo::Diagonal(), glm::length(Vec2(c.screen)) / c.dpi);
    EXPECT_EQ(VantorsDeviceInfo::DeviceScreenSize(), c.size);
    EXPECT_EQ(VantorsDeviceInfo::IsBadDevice(), c.isBad);
  }
}

}  // namespace
}  // namespace tinsel
