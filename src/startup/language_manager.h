#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/singleton.h"

namespace tinsel {

/// Starts the app in the device's language, and looks up texts by term.
class LanguageManager : public Singleton<LanguageManager> {
 public:
  /// Nothing for a term without a translation.
  static std::optional<std::string> GetTranslatedText(std::string_view key);
  static std::string GetTranslatedText(std::string_view key, std::string_view defaultText);

  /// Goes round the in-app languages. The choice lasts for the run.
  void SelectNextLanguage();

 private:
  void Awake() override;

  std::string languageCode;
};

}  // namespace tinsel
