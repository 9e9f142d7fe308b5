#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "desktop/device/launcher.h"

namespace tinsel {

/// What the desktop's services need from the window, or from whatever stands in for it.
struct DesktopHost {
  std::shared_ptr<Launcher> launcher;
  /// Where shared pictures are copied to; made when it is first needed.
  std::filesystem::path picturesFolder;

  /// Shows the user one short line.
  std::function<void(const std::string& line)> showNotice = [](const std::string&) {};
  /// Answers whether it worked.
  std::function<bool(const std::string& text)> setClipboard = [](const std::string&) { return true; };
  /// The user has activated a notification: the app is to come to the front and resume, at which it asks which one.
  std::function<void()> bringToFront = [] {};

  /// Shows the translation of `term`, with `detail` in place of its "{0}".
  void Tell(std::string_view term, std::string_view detail = {}) const;

  /// Puts a text on the clipboard, and tells the user how that went.
  void Copy(std::string_view text) const;

  /// Starts a program, and tells the user if it is missing or fails. Otherwise `succeeded` is called when it has ended.
  Launcher::Id Launch(const Launcher::Command& command, Launcher::Callback succeeded = {}) const;
};

/// The user's pictures folder by the XDG rules, or else "Pictures" in the home folder.
std::filesystem::path UserPicturesFolder();

}  // namespace tinsel
