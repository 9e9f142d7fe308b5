/*
 * Builds the facts from two sources: JSON text for the phone, and the environment and `sysconf`
 * for the computer. `Load` reads the resource, has `Parse` check and convert it, then fills in
 * language and memory, which `Parse` would refuse as unknown keys. A fault found on the way ends
 * in `Refuse`, whose exception leaves `Load` before any facts are returned.
 */
#include "desktop/device/device_facts.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/storage/known_keys.h"
#include "platform/storage/resources.h"

namespace tinsel {
namespace {

using Json = nlohmann::json;

constexpr const char* kFile = "device.json";

[[noreturn]] void Refuse(std::string_view why) { throw std::runtime_error(fmt::format("{}: {}", kFile, why)); }

bool IsText(const Json& value) { return value.is_string(); }
bool IsFlag(const Json& value) { return value.is_boolean(); }
// The type is tested first because the JSON library orders values of different types by type, so a
// text would compare without an error.
bool IsAmount(const Json& value) { return value.is_number() && value >= 0 && value <= 100000; }
bool IsWholeAmount(const Json& value) { return value.is_number_integer() && IsAmount(value); }
bool IsTextList(const Json& value) { return value.is_array() && std::all_of(value.begin(), value.end(), IsText); }

/// Takes a value, if it is there, from `object`.
template <class T>
void Take(const Json& object, const char* key, T& field, bool (*isValid)(const Json&), std::string_view expected) {
  if (!object.contains(key)) return;
  // Must come before `get_to`, which converts between number types silently: 30.5 would become 30
  // in an `int`. A key that is present with null is refused too.
  if (!isValid(object.at(key))) Refuse(fmt::format("\"{}\" must be {}", key, expected));
  object.at(key).get_to(field);
}

std::string SystemLanguage() {
  // The usual order of precedence for locales. An empty variable counts as unset, but "C" in an
  // earlier one ends the search with no language.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return {};
}

}  // namespace

DeviceFacts DeviceFacts::Parse(std::string_view json) {
  // With exceptions off, a syntax error comes back as a discarded value, which is refused below in
  // one line.
  const Json object = Json::parse(json, nullptr, false);
  if (object.is_discarded()) Refuse("not valid JSON");
  if (!object.is_object()) Refuse("not a JSON object");

  constexpr std::string_view kKeys[] = {"model", "brand",          "manufacturer",      "sdk",
                                        "dpi",   "networkCountry", "installedPackages", "online"};
  if (const auto unknown = UnknownKeysOf(object, kKeys); !unknown.empty())
    Refuse("unknown key " + Json(unknown[0]).dump());
  DeviceFacts facts;
  Take(object, "model", facts.model, IsText, "a text");
  Take(object, "brand", facts.brand, IsText, "a text");
  Take(object, "manufacturer", facts.manufacturer, IsText, "a text");
  Take(object, "sdk", facts.sdk, IsWholeAmount, "a whole number from 0 to 100000");
  Take(object, "dpi", facts.dpi, IsAmount, "a number from 0 to 100000");
  Take(object, "online", facts.online, IsFlag, "true or false");
  Take(object, "networkCountry", facts.networkCountry, IsText, "a text");
  Take(object, "installedPackages", facts.installedPackages, IsTextList, "a list of texts");
  return facts;
}

DeviceFacts DeviceFacts::Load() {
  const std::optional<std::string> json = Resources::LoadText(kFile);
  if (!json) Refuse("can't be read");
  DeviceFacts facts = Parse(*json);
  facts.language = SystemLanguage();
  // The product is taken in 64 bits and then shifted, as `*` binds tighter than `>>`: 2097152
  // pages of 4096 bytes give 8192 megabytes.
  facts.memoryMegabytes = static_cast<int>(std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20);
  return facts;
}

std::string LanguageOfLocale(std::string_view locale) {
  // Cuts off the encoding and the modifier: "de_DE@euro" becomes "de_DE", then "de-DE", and
  // "C.UTF-8" becomes "C", then empty.
  std::string language(locale.substr(0, locale.find_first_of(".@")));
  std::ranges::replace(language, '_', '-');
  return language == "C" || language == "POSIX" ? "" : language;
}

}  // namespace tinsel
