#pragma once

#include <functional>
#include <string>
#include <string_view>

// The device plug-in, one interface for each of its classes. Each is reached as `Service<T>::Get()`, on the main
// thread only. An absent text is an empty one.

namespace tinsel {

class Plugin {
 public:
  virtual ~Plugin() = default;

  /// Called once in a run, before anything else is asked.
  virtual void InitiatePlugin(std::string_view /*pluginName*/, bool /*debug*/) {}
};

/// com.vantorworks.androidtools.DeviceInfo
class DeviceInfoPlugin : public Plugin {
 public:
  virtual std::string DeviceModel() const = 0;
  virtual std::string DeviceBrand() const = 0;
  virtual std::string DeviceManufacturer() const = 0;
  virtual int DeviceSDK() const = 0;
  virtual std::string DeviceLanguageISO() const = 0;
  virtual bool IsAppInstalled(std::string_view packageName) const = 0;
  virtual std::string GetTelephoneNetworkProviderCountry() const = 0;
};

/// com.vantorworks.androidtools.Printing
class PrintingPlugin : public Plugin {
 public:
  virtual void PrintImage(std::string_view filePath, std::string_view jobName, std::string_view forcePaperSize) = 0;
};

/// com.vantorworks.androidtools.Sharing. The app never learns whether the user went through with a share.
class SharingPlugin : public Plugin {
 public:
  virtual void ShareToEmail(std::string_view recipient, std::string_view subject, std::string_view message,
                            std::string_view imagePath, std::string_view chooserHeader) = 0;
  /// Without a package name the user chooses the app.
  virtual void ShareImage(std::string_view imagePath, std::string_view message, std::string_view chooserHeader,
                          std::string_view packageName) = 0;
  virtual void ShareText(std::string_view message, std::string_view chooserHeader, std::string_view packageName) = 0;
};

/// The arguments of `SetScheduledLocalNotification`, in their order.
struct LocalNotificationRequest {
  int seconds = 0;
  int id = 0;
  std::string tag;
  std::string returnValue;
  std::string type;
  std::string channelId;
  std::string channelName;
  std::string channelDescription;
  std::string title;
  std::string shortDescription;
  std::string longDescription;
  std::string largeIconPath;
  int importance = 0;
  /// What the title and the descriptions were made of, for a host that translates them when it shows them.
  std::string titleTerm;
  std::string textTerm;

  bool operator==(const LocalNotificationRequest&) const = default;
};

/// com.vantorworks.androidtools.LocalNotifications
class LocalNotificationsPlugin : public Plugin {
 public:
  virtual void SetScheduledLocalNotification(const LocalNotificationRequest& request) = 0;

  /// These withdraw notifications, shown or still to come.
  virtual void RemoveAllNotifications() = 0;
  virtual void RemoveNotificationsWithTag(std::string_view tag) = 0;

  /// The notification that the user tapped, until it is cleared; the id is negative when there is none.
  virtual int GetNotificationId() const = 0;
  virtual std::string GetNotificationReturnValue() const = 0;
  virtual void ClearReceivedNotificationData() = 0;
};

/// com.vantors.permissionmanager.PermissionManager
class PermissionPlugin {
 public:
  static constexpr std::string_view PERMISSION_GRANTED = "PERMISSION_GRANTED";
  static constexpr std::string_view PERMISSION_DENIED = "PERMISSION_DENIED";

  virtual ~PermissionPlugin() = default;

  /// Asks the user. `answer` gets one of the two messages later, on the main thread.
  virtual void grantPermission(int permission, std::function<void(std::string_view message)> answer) = 0;
};

}  // namespace tinsel
