/*
 * Finds texts by term in one JSON file per language, each read when a lookup first needs it and
 * then kept. The current language is a pointer into a fixed table, and such pointers are also the
 * keys of the loaded terms.
 */
#include "platform/text/localization.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/services/system.h"
#include "platform/storage/resources.h"

namespace tinsel {
namespace {

using Language = Localization::Language;
using Terms = std::map<std::string, std::string, std::less<>>;

constexpr Language kLanguages[] = {
    {"en", "English"}, {"nl", "Dutch"},   {"de", "German"},     {"fr", "French"},
    {"es", "Spanish"}, {"it", "Italian"}, {"pt", "Portuguese"}, {"pt-BR", "Portuguese (Brazil)"},
    {"tr", "Turkish"},
};
// Relies on English being the first row of the table.
constexpr const Language* kEnglish = &kLanguages[0];

PerRun<const Language*> current{kEnglish};
PerRun<std::map<const Language*, Terms>> loaded;

const Language* FindLanguage(std::string_view code) {
  const auto found = std::ranges::find(kLanguages, code, &Language::code);
  return found == std::end(kLanguages) ? nullptr : found;
}

Terms ReadTerms(const Language& language) {
  const std::string path = fmt::format("translations/{}.json", language.code);
  try {
    // A single value that is not a string makes the conversion throw, which drops all terms of the
    // file.
    return nlohmann::json::parse(Resources::LoadText(path).value_or("")).get<Terms>();
  } catch (const nlohmann::json::exception& error) {
    Log::Error("{} is not usable: {}", path, error.what());
    return {};
  }
}

const Terms& TermsOf(const Language* language) {
  // The entry exists even if reading fails, so a bad file is read and logged only once.
  const auto [entry, isNew] = loaded->try_emplace(language);
  if (isNew) entry->second = ReadTerms(*language);
  return entry->second;
}

}  // namespace

std::span<const Language> Localization::Languages() { return kLanguages; }

const Language& Localization::CurrentLanguage() { return **current; }

void Localization::SetCurrentLanguage(std::string_view code) {
  const Language* found = FindLanguage(code);
  const Language* next = found ? found : kEnglish;
  // The new language is in place before the event is raised, and choosing the current one again
  // raises nothing.
  if (std::exchange(*current, next) != next) OnLanguageChanged();
}

std::string Localization::DeviceLanguageCode() {
  const std::string code = Service<System>::Get().Language();
  // "pt-BR" has a row and stays whole, while "de-AT" is cut to "de". Without a hyphen the code is
  // kept as it is.
  return FindLanguage(code) ? code : code.substr(0, code.find('-'));
}

std::optional<std::string> Localization::Translation(std::string_view term) {
  // An empty translation counts as missing. English is loaded only once the current language has
  // failed to answer.
  for (const Language* language : {*current, kEnglish}) {
    const Terms& terms = TermsOf(language);
    if (const auto found = terms.find(term); found != terms.end() && !found->second.empty()) return found->second;
  }
  return std::nullopt;
}

}  // namespace tinsel
