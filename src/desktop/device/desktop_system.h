/*
 * Backs three plugin interfaces with one object, so that they answer from the same facts. The
 * facts are moved in at construction and no method changes them, so the answers hold for the
 * object's lifetime. Actions that reach outside, such as opening a link or copying text, go
 * through the shared host instead.
 */
#pragma once

#include "desktop/device/desktop_host.h"
#include "desktop/device/device_facts.h"
#include "platform/services/device_plugin.h"
#include "platform/services/system.h"

namespace tinsel {

/// Answers for the device from its facts, opens links with xdg-open (store links as web pages), and grants every
/// permission.
class DesktopSystem final : public System, public DeviceInfoPlugin, public PermissionPlugin {
 public:
  DesktopSystem(DeviceFacts facts, std::shared_ptr<const DesktopHost> host)
      : facts(std::move(facts)), host(std::move(host)) {}

  void OpenUrl(std::string_view url) override;
  void SetClipboardText(std::string_view text) override;
  // A setting taken from the facts, not a test of the network.
  bool IsInternetReachable() const override { return facts.online; }
  int MemoryMegabytes() const override { return facts.memoryMegabytes; }
  std::string Language() const override { return facts.language; }
  PlatformKind Platform() const override { return PlatformKind::Android; }
  std::string Model() const override { return facts.model; }
  int SdkLevel() const override { return facts.sdk; }
  Vec2 Density() const override { return Vec2(facts.dpi); }
  std::vector<std::string> InstalledPackages() const override { return facts.installedPackages; }

  std::string DeviceModel() const override { return facts.model; }
  std::string DeviceBrand() const override { return facts.brand; }
  std::string DeviceManufacturer() const override { return facts.manufacturer; }
  int DeviceSDK() const override { return facts.sdk; }
  // The part before the hyphen: "pt-BR" gives "pt". Without a hyphen `find` returns `npos`, so
  // `substr` keeps the whole text, and an empty language stays empty.
  std::string DeviceLanguageISO() const override { return facts.language.substr(0, facts.language.find('-')); }
  bool IsAppInstalled(std::string_view packageName) const override;
  std::string GetTelephoneNetworkProviderCountry() const override { return facts.networkCountry; }

  void grantPermission(int permission, std::function<void(std::string_view)> answer) override;

 private:
  DeviceFacts facts;
  std::shared_ptr<const DesktopHost> host;
};

}  // namespace tinsel
