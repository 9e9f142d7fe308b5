/*
 * Turns edition.json into an Edition and refuses, with a one-line FormatError, whatever does not
 * fit. Parse first checks that the file is a JSON object with known keys, then fills the fields
 * through small readers that each check one kind of value. Those readers rest on Member, which
 * handles absent keys and wrong types. Current loads and parses the file at first use and keeps
 * the result.
 */
#include "startup/edition.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/core/per_run.h"
#include "platform/storage/known_keys.h"
#include "platform/storage/resources.h"

namespace tinsel {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Refuse(std::string_view why) { throw FormatError(fmt::format("edition.json {}", why)); }

/// The member `key`, which must be of that type; an empty value of the type when it is absent.
const Json& Member(const Json& object, const char* key, const Json& empty) {
  // The result refers either into `object` or to `empty`, so both must outlive its use; callers
  // pass the constants below for that reason.
  const auto found = object.find(key);
  if (found == object.end()) return empty;
  // A key that is present with null is refused, not treated as absent: a null banner gives: needs
  // a JSON string for "banner".
  if (found->type() != empty.type()) Refuse(fmt::format("needs a JSON {} for \"{}\"", empty.type_name(), key));
  return *found;
}

/// `section` names where the object lies, such as "adUnits" or "otherApps[2]"; empty for the whole file.
void RefuseUnknownKeys(const Json& object, std::string_view section, std::initializer_list<std::string_view> known) {
  // Only the first unknown key is reported. A misspelt "baner" reads: edition.json has an unknown
  // key "baner" in adUnits.
  const std::vector<std::string> unknown = UnknownKeysOf(object, {known.begin(), known.end()});
  if (unknown.empty()) return;
  Refuse(
      fmt::format("has an unknown key {}{}{}", Json(unknown.front()).dump(), section.empty() ? "" : " in ", section));
}

const Json kNoText = "";
const Json kNoObject = Json::object();
const Json kNoList = Json::array();

std::string Text(const Json& object, const char* key) { return Member(object, key, kNoText); }

std::string RequiredText(const Json& object, const char* key) {
  std::string text = Text(object, key);
  // An absent key and an empty text end up here alike.
  if (text.empty()) Refuse(fmt::format("lacks \"{}\"", key));
  return text;
}

/// Package ids go into links and file names as they are.
std::string PackageId(const Json& id, const char* key) {
  // The limit of 128 keeps out letters that a locale might add, and the unsigned parameter keeps
  // std::isalnum within its valid range.
  const auto isAllowed = [](unsigned char c) { return c < 128 && (std::isalnum(c) || c == '.' || c == '_'); };
  // The type is tested first because get<std::string> throws its own error on other types. Empty
  // text needs its own test, since all_of accepts an empty range.
  if (!id.is_string() || id == kNoText || !std::ranges::all_of(id.get<std::string>(), isAllowed)) {
    Refuse(fmt::format("needs a package id of letters, digits, \".\" and \"_\" in \"{}\"", key));
  }
  return id;
}

/// A page for a browser, if there is one.
std::string WebPage(const Json& object, const char* key) {
  std::string page = Text(object, key);
  // Only the start of the address is checked; an absent page passes as empty.
  if (!page.empty() && !page.starts_with("https://")) Refuse(fmt::format("needs an https address in \"{}\"", key));
  return page;
}

Edition::AdUnits ReadAdUnits(const Json& json) {
  RefuseUnknownKeys(json, "adUnits",
                    {"banner", "bannerMediation", "bannerBackfill", "interstitial", "interstitialMediation",
                     "interstitialBackfill", "appOpen", "rewarded"});
  Edition::AdUnits units{.banner = Text(json, "banner"),
                         .bannerMediation = Text(json, "bannerMediation"),
                         .bannerBackfill = Text(json, "bannerBackfill"),
                         .interstitial = Text(json, "interstitial"),
                         .interstitialMediation = Text(json, "interstitialMediation"),
                         .interstitialBackfill = Text(json, "interstitialBackfill"),
                         .appOpen = Text(json, "appOpen"),
                         .rewarded = Text(json, "rewarded")};
  // Both fallbacks need the direct units already read. The backfill units have none and stay empty
  // when absent.
  if (units.bannerMediation.empty()) units.bannerMediation = units.banner;
  if (units.interstitialMediation.empty()) units.interstitialMediation = units.interstitial;
  return units;
}

PerRun<std::optional<Edition>> current;

}  // namespace

Edition Edition::Parse(ByteView file) {
  Json json;
  try {
    json = Json::parse(file.begin(), file.end());
  } catch (const Json::parse_error& error) {
    // parse_error derives from Json::exception, so it has to be caught first to report its
    // position.
    Refuse(fmt::format("is not valid JSON (at byte {})", error.byte));
  } catch (const Json::exception&) {
    Refuse("is not valid JSON");
  }
  // A bare list or number is valid JSON as well, but has no members to read.
  if (!json.is_object()) Refuse("does not hold a JSON object");

  RefuseUnknownKeys(json, "",
                    {"packageName", "mandalaPackageName", "puzzlePackageName", "privacyPolicyPage", "termsPage",
                     "storeLink", "storePage", "supportEmail", "adUnits", "adPartners", "otherApps", "ourApps"});
  const Json& partners = Member(json, "adPartners", kNoObject);
  RefuseUnknownKeys(partners, "adPartners", {"consentBeforeStart", "consentWhenReady"});
  Edition edition;
  edition.packageName = PackageId(RequiredText(json, "packageName"), "packageName");
  edition.mandalaPackageName = Text(json, "mandalaPackageName");
  edition.puzzlePackageName = Text(json, "puzzlePackageName");
  edition.privacyPolicyPage = RequiredText(json, "privacyPolicyPage");
  edition.termsPage = RequiredText(json, "termsPage");
  edition.storeLink = Text(json, "storeLink");
  edition.storePage = WebPage(json, "storePage");
  edition.supportEmail = Text(json, "supportEmail");
  edition.adUnits = ReadAdUnits(Member(json, "adUnits", kNoObject));
  edition.adPartners = {Text(partners, "consentBeforeStart"), Text(partners, "consentWhenReady")};
  for (const Json& app : Member(json, "otherApps", kNoList)) {
    // Each pass adds one app, so the size before the push is the index of this one.
    const std::string section = fmt::format("otherApps[{}]", edition.otherApps.size());
    RefuseUnknownKeys(app, section, {"packageName", "textTerm", "name"});
    // An app without a package name yields empty text here, which PackageId refuses.
    const std::string id = PackageId(Member(app, "packageName", kNoText), "otherApps");
    edition.otherApps.push_back({id, Text(app, "textTerm"), Text(app, "name")});
    if (std::string& name = edition.otherApps.back().name; name.empty()) {
      // With no dot, rfind returns npos and adding 1 wraps to 0, so the whole id is taken.
      // "org.sample.puzzle" gives "Puzzle"; an id that ends in a dot leaves the name empty, hence
      // the next check.
      name = id.substr(id.rfind('.') + 1);
      if (!name.empty()) name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    }
  }
  for (const Json& id : Member(json, "ourApps", kNoList)) edition.ourApps.push_back(PackageId(id, "ourApps"));
  return edition;
}

const Edition& Edition::Current() {
  if (!*current) {
    const auto file = Resources::LoadBytes("edition.json");
    if (!file) Refuse("is missing or cannot be read");
    // When loading or parsing throws, `current` stays empty and the next call tries again.
    current = Parse(*file);
  }
  return **current;
}

}  // namespace tinsel
