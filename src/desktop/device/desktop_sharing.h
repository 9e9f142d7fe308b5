#pragma once

#include "desktop/device/desktop_host.h"
#include "platform/services/device_plugin.h"

namespace tinsel {

/// Shares through the pictures folder, xdg-open, xdg-email and the clipboard, and prints with lp.
/// A desktop has neither a chooser nor packages, so those arguments go unused.
class DesktopSharing final : public SharingPlugin, public PrintingPlugin {
 public:
  explicit DesktopSharing(std::shared_ptr<const DesktopHost> host) : host(std::move(host)) {}

  void ShareToEmail(std::string_view recipient, std::string_view subject, std::string_view message,
                    std::string_view imagePath, std::string_view chooserHeader) override;
  void ShareImage(std::string_view imagePath, std::string_view message, std::string_view chooserHeader,
                  std::string_view packageName) override;
  void ShareText(std::string_view message, std::string_view chooserHeader, std::string_view packageName) override;

  void PrintImage(std::string_view filePath, std::string_view jobName, std::string_view forcePaperSize) override;

 private:
  std::shared_ptr<const DesktopHost> host;
};

}  // namespace tinsel
