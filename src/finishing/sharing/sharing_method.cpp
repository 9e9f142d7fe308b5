/*
 * Answers what a sharing method is called, what type it has, which app serves it and which method
 * it stands in for, from one constant table. The lookups by method go through `FactsOf`, so they
 * know a method as soon as it has a row. The short words are kept in a table of their own, which
 * covers part of the methods. A failed lookup throws and gives no default.
 */
#include "finishing/sharing/sharing_method.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace tinsel {
namespace {

using enum ShareType;
using enum SharingMethod;

// The texts view string literals, so the names and package ids handed out stay valid for the whole
// run.
struct Facts {
  SharingMethod method;
  std::string_view name;
  ShareType type;
  std::string_view packageName = {};
  // Set for lite apps; empty means that the method is its own full version.
  std::optional<SharingMethod> standsInFor = {};
};

// Rows are found by their method and not by position, so their order is free.
constexpr Facts kMethods[] = {
    {General, "General", Other},
    {Facebook, "Facebook", SocialMedia, "com.facebook.katana"},
    {Whatsapp, "Whatsapp", DirectMessage, "com.whatsapp"},
    {Twitter, "Twitter", SocialMedia, "com.twitter.android"},
    {Email, "Email", Other},
    {Puzzle, "Puzzle", Other},
    {Print, "Print", Other},
    {Telegram, "Telegram", DirectMessage, "org.telegram.messenger"},
    {Signal, "Signal", DirectMessage, "org.thoughtcrime.securesms"},
    {Instagram, "Instagram", SocialMedia, "com.instagram.android"},
    {Line, "Line", DirectMessage, "jp.naver.line.android"},
    {LineLite, "LineLite", DirectMessage, "com.linecorp.linelite", Line},
    {Snapchat, "Snapchat", SocialMedia, "com.snapchat.android"},
    {FacebookMessenger, "FacebookMessenger", DirectMessage, "com.facebook.orca"},
    {FacebookMessengerlite, "FacebookMessengerlite", DirectMessage, "com.facebook.mlite", FacebookMessenger},
    {FacebookLite, "FacebookLite", SocialMedia, "com.facebook.lite", Facebook},
    {WeChat, "WeChat", DirectMessage, "com.tencent.mm"},
    {VKontakte, "VKontakte", SocialMedia, "com.vkontakte.android"},
    {Pinterest, "Pinterest", SocialMedia, "com.pinterest"},
    {PinterestLite, "PinterestLite", SocialMedia, "com.pinterest.twa", Pinterest},
};

// Words are compared whole and with their case: "face" gives Facebook, while "Face" and "facebook"
// throw.
constexpr std::pair<std::string_view, SharingMethod> kWords[] = {
    {"face", Facebook}, {"all", General},       {"print", Print}, {"twit", Twitter},
    {"puzzle", Puzzle}, {"whatsapp", Whatsapp}, {"mail", Email},
};

const Facts& FactsOf(SharingMethod sharingMethod) {
  const auto found = std::ranges::find(kMethods, sharingMethod, &Facts::method);
  if (found == std::end(kMethods)) throw std::out_of_range("sharingMethod");
  return *found;
}

}  // namespace

std::string_view NameOf(SharingMethod sharingMethod) { return FactsOf(sharingMethod).name; }

ShareType ShareTypeOf(SharingMethod sharingMethod) { return FactsOf(sharingMethod).type; }

std::string_view GetPlatformPackageName(SharingMethod sharingMethod) { return FactsOf(sharingMethod).packageName; }

// LineLite names Line in `standsInFor` and gives Line; Line names nothing there and gives itself.
SharingMethod FullVersionOf(SharingMethod sharingMethod) {
  return FactsOf(sharingMethod).standsInFor.value_or(sharingMethod);
}

std::string_view NameOf(ShareType type) {
  // The order must be that of the enum, whose number is the index. `at` throws for a number past
  // the end, and for a negative one, which becomes a huge index.
  static constexpr std::array kNames{"SocialMedia", "DirectMessage", "Other"};
  return kNames.at(static_cast<int>(type));
}

SharingMethod SharingMethodOfWord(std::string_view method) {
  for (const auto& [word, sharingMethod] : kWords) {
    if (word == method) return sharingMethod;
  }
  throw std::out_of_range("method: " + std::string(method));
}

}  // namespace tinsel
