/*
 * Implements the host's helpers for telling the user, copying and starting programs, and finds the
 * pictures folder.
 */
#include "desktop/device/desktop_host.h"

#include <cstdlib>
#include <fstream>

#include "platform/core/log.h"
#include "platform/text/localization.h"

namespace tinsel {
namespace {

std::filesystem::path FolderFromEnvironment(const char* variable, const std::filesystem::path& otherwise) {
  const char* value = std::getenv(variable);
  // Takes absolute paths only; an unset, empty or relative value gives the fallback.
  return value && *value == '/' ? value : otherwise;
}

}  // namespace

void DesktopHost::Tell(std::string_view term, std::string_view detail) const {
  constexpr std::string_view kSlot = "{0}";
  std::string line = Localization::Translate(term);
  // Fills the first slot only. A translation without one is shown unchanged and the detail is
  // dropped.
  if (const std::size_t slot = line.find(kSlot); slot != line.npos) line.replace(slot, kSlot.size(), detail);
  Log::Info("{}", line);
  showNotice(line);
}

void DesktopHost::Copy(std::string_view text) const {
  Tell(setClipboard(std::string(text)) ? "Desktop.Copied" : "Desktop.NotCopied");
}

Launcher::Id DesktopHost::Launch(const Launcher::Command& command, Launcher::Callback succeeded) const {
  // The callback holds `this`, so the host must outlive the programs it starts. The name is copied
  // because `command` may be gone by then, and `command` must not be empty.
  return launcher->Start(command, [this, program = command.front(), succeeded](const LaunchResult& result) {
    using enum LaunchResult::Outcome;
    if (result.outcome != Succeeded) {
      Tell(result.outcome == Missing ? "Desktop.ProgramMissing" : "Desktop.ProgramFailed", program);
    } else if (succeeded) {
      succeeded(result);
    }
  });
}

std::filesystem::path UserPicturesFolder() {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";

  const std::filesystem::path home = FolderFromEnvironment("HOME", std::filesystem::current_path());
  std::filesystem::path folder = home / "Pictures";
  std::ifstream settings(FolderFromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(settings, line);) {
    if (!line.starts_with(kKey)) continue;
    // The line XDG_PICTURES_DIR="$HOME/Art" yields $HOME/Art, which becomes Art in the home
    // folder. Other relative values are ignored, and the last usable line wins.
    const std::string value = line.substr(kKey.size(), line.rfind('"') - kKey.size());
    if (value.starts_with(kHome)) folder = home / value.substr(kHome.size());
    if (value.starts_with('/')) folder = value;
  }
  // The environment variable takes precedence over the settings file.
  return FolderFromEnvironment("XDG_PICTURES_DIR", folder);
}

}  // namespace tinsel
