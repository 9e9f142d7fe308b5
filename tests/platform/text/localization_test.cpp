/*
 * Checks the shipped translations against English, and the rules for choosing a language and
 * finding a term. The first tests read the translation files themselves through TermsOf, past
 * Localization, so a gap shows up instead of being filled with English. The later ones go through
 * Localization, with small files of their own or with a simulated device language.
 */
#include "platform/text/localization.h"

#include <regex>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/storage/resources.h"
#include "platform/text/date_text.h"
#include "support/device_test.h"

namespace tinsel {
namespace {

using LocalizationTest = DeviceTest;
using Terms = std::map<std::string, std::string>;

// Throws when the file is missing or is not valid JSON, which fails the test that asked for it.
Terms TermsOf(std::string_view code) {
  return nlohmann::json::parse(Resources::LoadText(fmt::format("translations/{}", code)).value());
}

/// The slots and tags of a text, which a translation must keep.
std::multiset<std::string> MarkupOf(const std::string& text) {
  // Only the start of a tag is matched, so "<b>{0}</b>" gives "<b", "{0}" and "</b". A translation
  // may reorder these, but since they go into a multiset it may not drop or double one.
  static const std::regex markup(R"(\{\d*\}|</?[a-z]+)");
  return {std::sregex_token_iterator(text.begin(), text.end(), markup), {}};
}

TEST_F(LocalizationTest, ADayIsWrittenWithItsMonthAndYearAsEachLanguageWritesThem) {
  const DateTime day = MakeDateTime(2026, 12, 29);
  const std::pair<const char*, const char*> dates[] = {
      {"en", "29 December 2026"}, {"de", "29. Dezember 2026"}, {"fr", "29 décembre 2026"}, {"nl", "29 december 2026"}};
  for (const auto& [code, written] : dates) EXPECT_EQ(DayMonthAndYear(day, code), written) << code;
}

TEST_F(LocalizationTest, EveryLanguageHasTheEnglishTermsWithTheirSlotsAndTags) {
  const Terms english = TermsOf("en");
  ASSERT_EQ(Resources::List("translations").size(), Localization::Languages().size());
  for (const auto& language : Localization::Languages()) {
    // A copy that can change, because terms[term] below inserts an empty text for a missing term.
    // The sizes are therefore compared before the loop.
    Terms terms = TermsOf(language.code);
    EXPECT_EQ(terms.size(), english.size()) << language.code;
    for (const auto& [term, text] : english) {
      EXPECT_NE(terms[term], "") << language.code << ": " << term;
      EXPECT_EQ(MarkupOf(terms[term]), MarkupOf(text)) << language.code << ": " << term;
    }
  }
}

TEST_F(LocalizationTest, TheMysteryPopupSaysThatAPageIsChosenAtRandomAndNotThatItsLinesAreHidden) {
  // The page opens with all its lines: a page of the library, chosen at random.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"en", "hidden", "random"},    {"nl", "verstopt", "willekeurig"}, {"de", "versteckt", "zufällig"},
      {"fr", "cachés", "hasard"},    {"es", "ocultas", "azar"},         {"it", "nascoste", "a caso"},
      {"pt", "escondidas", "acaso"}, {"pt-BR", "escondidas", "acaso"},  {"tr", "gizli", "rastgele"}};
  // A language added without a row here stops the test.
  ASSERT_EQ(std::size(cases), Localization::Languages().size());
  for (const auto& [code, untrue, chance] : cases) {
    const std::string words = TermsOf(code).at("Popup_description_mystery");
    EXPECT_THAT(words, testing::Not(testing::HasSubstr(untrue))) << code;
    EXPECT_THAT(words, testing::HasSubstr(chance)) << code;
  }
}

TEST_F(LocalizationTest, EnglishStandsInForMissingTermsDamagedFilesAndOtherLanguages) {
  folder.Put("translations/en.json", R"({"Yes": "Yes!", "No": "No!"})");
  folder.Put("translations/nl.json", R"({"Yes": "Ja!"})");
  // The closing brace is absent, so this file does not parse and German has no terms at all.
  folder.Put("translations/de.json", R"({"Yes": 1)");
  Resources::SetFolders(folder.Path());

  Localization::SetCurrentLanguage("nl");
  EXPECT_EQ(Localization::CurrentLanguage().name, "Dutch");
  EXPECT_EQ(Localization::Translation("Yes"), "Ja!");
  // Dutch lacks this term, so the English text is used; "Maybe" is in neither file, so Translation
  // has nothing and Translate returns the term itself.
  EXPECT_EQ(Localization::Translation("No"), "No!");
  EXPECT_EQ(Localization::Translation("Maybe"), std::nullopt);
  EXPECT_EQ(Localization::Translate("Maybe"), "Maybe");
  for (const char* code : {"de", "ru", "../nl", ""}) {
    Localization::SetCurrentLanguage(code);
    EXPECT_EQ(Localization::Translation("Yes"), "Yes!") << code;
  }
}

TEST_F(LocalizationTest, TheDeviceLanguageKeepsItsRegionOnlyWhereThatIsTranslated) {
  // Encoding and modifier are dropped, and pt_PT becomes plain "pt" while pt_BR keeps its region.
  // Russian keeps its code here, although choosing it gives English texts.
  const Terms codes{{"pt_BR.UTF-8", "pt-BR"}, {"pt_PT", "pt"}, {"de_AT@euro", "de"}, {"ru_RU", "ru"}, {"C.UTF-8", ""}};
  for (const auto& [locale, code] : codes) {
    StartDevice({.language = LanguageOfLocale(locale)});
    EXPECT_EQ(Localization::DeviceLanguageCode(), code);
  }
}

}  // namespace
}  // namespace tinsel
