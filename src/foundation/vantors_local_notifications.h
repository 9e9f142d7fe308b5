#pragma once

#include <string>
#include <string_view>

#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace tinsel {

/// Schedules and cancels local notifications, and reports the one that the user tapped.
class VantorsLocalNotifications : public Component {
 public:
  enum class NotificationType { General = 0, DailyNewContent = 1, PlayColoringPage = 2 };
  enum class NotificationImportance { Unspecified = -1000, None = 0, Min = 1, Low = 2, Default = 3, High = 4, Max = 5 };

  struct NotificationItem {
    int NotificationId = 0;
    std::string NotificationTag;
    std::string NotificationReturnValue;
    VantorsLocalNotifications::NotificationType NotificationType = {};
    DateTime NotificationMoment = kMinDateTime;
    std::string ChannelId;
    std::string ChannelName;
    std::string ChannelDescription;
    std::string NotificationTitle;
    std::string NotificationShortDescription;
    std::string NotificationLongDescription;
    std::string LargeIconPath;
    NotificationImportance Importance = NotificationImportance::None;
    /// The terms that the title and the text were made of, for a host that shows the notification while the app
    /// runs, in the language of that moment; empty for words that are not translated.
    std::string NotificationTitleTerm;
    std::string NotificationTextTerm;
  };

  /// Raised with id and return value at every lookup. The id is negative when no notification was tapped.
  static inline StaticEvent<int, const std::string&> OnReceivedUserNotificationClick;

  static void Initialize();
  static bool IsInitialized();

  /// The name under which the plug-in knows a type.
  static std::string_view NameOf(NotificationType type);

  /// A moment in the past is not scheduled.
  static void ScheduleNotification(const NotificationItem& notification);
  static void CancelAllNotifications();
  static void CancelNotificationsByTag(std::string_view tag);

  /// Reports the tapped notification once. It runs at every resume; for a cold start, the scene subscribes it to the
  /// end of the page library's initialisation.
  void GetLocalNotificationClick();

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace tinsel
