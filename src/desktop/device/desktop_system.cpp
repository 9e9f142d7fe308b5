/*
 * Passes links and clipboard text on to the host, and answers questions about packages and
 * permissions. A link goes through a fixed order: a store link is rewritten first, the result is
 * then checked, and spaces are escaped last. The check must follow the rewriting, because the
 * rewritten link is what xdg-open gets.
 */
#include "desktop/device/desktop_system.h"

#include <algorithm>

#include "desktop/device/store_pages.h"
#include "platform/core/main_thread.h"
#include "platform/text/unicode.h"
#include "startup/edition.h"

namespace tinsel {
namespace {

constexpr std::string_view kLinkStarts[] = {"http://", "https://", "mailto:", "market://"};

bool IsSafeLink(std::string_view url) {
  const std::string lowerCase = ToLower(url);
  return std::ranges::any_of(kLinkStarts, [&](std::string_view start) { return lowerCase.starts_with(start); }) &&
         std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

/// The scripts behind xdg-open may split a link at its spaces, and take what follows for options.
std::string WithoutSpaces(std::string_view url) {
  std::string link;
  for (const char byte : url) link += byte == ' ' ? std::string("%20") : std::string(1, byte);
  return link;
}

}  // namespace

void DesktopSystem::OpenUrl(std::string_view url) {
  const Edition& edition = Edition::Current();
  const std::string link = BrowsableLink(url, {edition.packageName, edition.storeLink, edition.storePage});
  if (!IsSafeLink(link)) return host->Tell("Desktop.LinkRefused");
  host->Tell("Desktop.OpeningLink");
  host->Launch({"xdg-open", WithoutSpaces(link)});
}

void DesktopSystem::SetClipboardText(std::string_view text) { host->Copy(text); }

bool DesktopSystem::IsAppInstalled(std::string_view packageName) const {
  return std::ranges::count(facts.installedPackages, packageName) > 0;
}

void DesktopSystem::grantPermission(int, std::function<void(std::string_view)> answer) {
  MainThread::Post([answer = std::move(answer)] { answer(PERMISSION_GRANTED); });
}

}  // namespace tinsel
