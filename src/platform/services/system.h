#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace tinsel {

/// The kind of device that the app is to behave as on.
enum class PlatformKind { Android, Ios };

/// What the operating system knows and does for the app. Reached as `Service<System>::Get()`.
class System {
 public:
  virtual ~System() = default;

  /// Hands an http, https, mailto or market link to the program that shows it; any other link is refused.
  virtual void OpenUrl(std::string_view url) = 0;
  virtual void SetClipboardText(std::string_view text) = 0;

  virtual bool IsInternetReachable() const = 0;
  virtual int MemoryMegabytes() const = 0;
  /// The user's language, with its region if it has one: "nl", "pt-BR". Empty when unknown.
  virtual std::string Language() const = 0;
  virtual PlatformKind Platform() const = 0;
  virtual std::string Model() const = 0;
  virtual int SdkLevel() const = 0;
  /// Dots per inch across and down, as the display reports them.
  virtual Vec2 Density() const = 0;
  virtual std::vector<std::string> InstalledPackages() const = 0;
};

}  // namespace tinsel
