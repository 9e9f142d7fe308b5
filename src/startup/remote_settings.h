#pragma once

#include <string_view>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "startup/remote_definitions.h"

namespace tinsel {

/// Lays the values of the remote-configuration service over the defaults, once analytics is ready and again whenever
/// the app regains focus.
class RemoteSettings : public Component {
 public:
  /// Raised after every load that matched a key: with true for values kept from an earlier run, false for fresh ones.
  static inline StaticEvent<bool> OnRemoteSettingsRetrieved;

  /// The values in force. Read one at the moment it is needed.
  static RemoteDefinitions& Settings();
  /// Whether a load has been tried in this run.
  static bool AreFirebaseSettingRetrieved();
  static bool doesKeyExist(std::string_view key);

  void InitializeRemoteSettings();
  void FetchDataAsync();
  void LoadFirebaseToLiveSettings();
  /// True once in the life of an install, after its first successful fetch.
  bool IsFirstRemoteConfigReceived();
  bool IsDataRetrievedFromRemoteFirebase() const { return fetchSucceeded; }
  /// Logs what the service holds, in beta builds.
  static void DisplayAllKeys();

 private:
  void Awake() override;
  void OnApplicationFocus(bool hasFocus) override;
  void FetchComplete(RemoteConfigService::TaskResult result);
  void HandleActivated();

  bool fetchSucceeded = false;
};

}  // namespace tinsel
