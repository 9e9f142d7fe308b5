#pragma once

#include <string>
#include <string_view>

namespace tinsel {

enum class ShareType { SocialMedia, DirectMessage, Other };

/// Where a picture can be sent. The remote settings know each by its name in lower case.
enum class SharingMethod {
  General,
  Facebook,
  Whatsapp,
  Twitter,
  Email,
  Puzzle,
  Print,
  Telegram,
  Signal,
  Instagram,
  Line,
  LineLite,
  Snapchat,
  FacebookMessenger,
  FacebookMessengerlite,
  FacebookLite,
  WeChat,
  VKontakte,
  Pinterest,
  PinterestLite,
};

/// A target that this device offers.
struct SharingMethodModel {
  tinsel::ShareType ShareType;
  SharingMethod Method;
  std::string PackageName;  ///< Empty for a target without an app.
};

// These throw `std::out_of_range` for a number that is no method.
std::string_view NameOf(SharingMethod sharingMethod);
ShareType ShareTypeOf(SharingMethod sharingMethod);
/// Empty for a method without an app of its own.
std::string_view GetPlatformPackageName(SharingMethod sharingMethod);
/// The app that a lite one stands in for; any other method is its own.
SharingMethod FullVersionOf(SharingMethod sharingMethod);

std::string_view NameOf(ShareType type);

/// The method of "face", "all", "print", "twit", "puzzle", "whatsapp" or "mail". Throws `std::out_of_range` otherwise.
SharingMethod SharingMethodOfWord(std::string_view method);

}  // namespace tinsel
