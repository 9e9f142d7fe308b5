#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/event.h"

namespace tinsel {

/// The texts of the app by term, from the resource "translations/<code>". A run starts in English, and English
/// stands in for whatever another language lacks.
class Localization {
 public:
  struct Language {
    std::string_view code;  // "pt-BR"
    std::string_view name;  // "Portuguese (Brazil)"
  };

  /// The languages that have translations, English first.
  static std::span<const Language> Languages();

  static const Language& CurrentLanguage();
  /// Switches to the language with exactly this code, or to English when there is none.
  static void SetCurrentLanguage(std::string_view code);

  /// The code of the device's language, translated or not; empty when the device names none. It keeps its region only
  /// where that has translations of its own: "pt-BR", but "de" in Austria.
  static std::string DeviceLanguageCode();

  static bool HasTerm(std::string_view term) { return Translation(term).has_value(); }
  /// Nothing for an unknown term.
  static std::optional<std::string> Translation(std::string_view term);
  /// An unknown term stands for itself.
  static std::string Translate(std::string_view term) { return Translation(term).value_or(std::string(term)); }

  static inline StaticEvent<> OnLanguageChanged;
};

}  // namespace tinsel
