/*
 * Sets the localization to the device's language at waking, falling back to English when no code
 * is reported, and serves translated texts by key. The member languageCode remembers the language
 * last set, from which SelectNextLanguage steps on.
 */
#include "startup/language_manager.h"

#include <algorithm>
#include <array>

#include "platform/text/localization.h"

namespace tinsel {
namespace {

constexpr std::array<std::string_view, 9> kInAppLanguages{"nl", "en", "pt", "pt-BR", "de", "fr", "es", "it", "tr"};

}  // namespace

void LanguageManager::Awake() {
  languageCode = Localization::DeviceLanguageCode();
  if (languageCode.empty()) languageCode = "en";
  Localization::SetCurrentLanguage(languageCode);
}

std::optional<std::string> LanguageManager::GetTranslatedText(std::string_view key) {
  return Localization::Translation(key);
}

std::string LanguageManager::GetTranslatedText(std::string_view key, std::string_view defaultText) {
  return GetTranslatedText(key).value_or(std::string(defaultText));
}

void LanguageManager::SelectNextLanguage() {
  Log::Info("Select next LANGUAGE....");
  // For a code outside the list, find returns the end and `next` becomes 10; after "tr" it is 9.
  // Both exceed the last index, so the choice returns to "nl", while "en" leads to "pt".
  const std::size_t next = std::ranges::find(kInAppLanguages, languageCode) - kInAppLanguages.begin() + 1;
  languageCode = kInAppLanguages[next < kInAppLanguages.size() ? next : 0];
  Localization::SetCurrentLanguage(languageCode);
  Log::Info("Change Language to: {}", Localization::CurrentLanguage().name);
}

}  // namespace tinsel
