/*
 * Ties each remote key to its field, its default and, for some, a beta value in one table, and
 * works through that table. The constructor writes the defaults, Load lays the given values over
 * them, ActivateCombinedScenarioSettings lets one packed text override seven fields, and
 * SetBetaTestValues goes on top in beta builds. Each step can overwrite the one before, so the
 * order matters. Slips and LogFields use the same table only to describe a set of values.
 */
#include "startup/remote_definitions.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "foundation/text_tools.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/services/system.h"
#include "platform/storage/known_keys.h"
#include "platform/text/unicode.h"
#include "screens/popup_type.h"
#include "startup/app_settings.h"
#include "startup/edition.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

// A row of the table. T is deduced from the member pointer alone, as std::type_identity_t keeps
// the other arguments out of it; so a plain 1 serves a std::int64_t field and a literal a
// std::string.
template <class T>
struct Key {
  Key(std::string_view name, T RemoteDefinitions::*field, std::type_identity_t<T> initial,
      std::optional<std::type_identity_t<T>> beta = {})
      : name(name), field(field), initial(std::move(initial)), beta(std::move(beta)) {}

  // Views the literal that KEY makes of the field's name, so Slips may keep it after the row is
  // gone.
  std::string_view name;
  T RemoteDefinitions::*field;
  T initial;
  // Without a value the field is left alone in beta builds. An empty text or a false is a value
  // and does get written.
  std::optional<T> beta;
};

using AnyKey = std::variant<Key<std::int64_t>, Key<std::string>, Key<bool>>;
// Indexed by AnyKey::index(), so the order has to follow the alternatives of AnyKey.
constexpr std::string_view kTypeNames[] = {"int64", "string", "bool"};

// KEY(field, default) or KEY(field, default, value in beta builds)
#define KEY(field, ...) Key(#field, &RemoteDefinitions::field, __VA_ARGS__)

// Built afresh on each call, as some defaults depend on the edition and the platform. A number or
// flag added to the struct needs a row here, since nothing else gives it a first value.
std::vector<AnyKey> Keys() {
  const Edition& edition = Edition::Current();
  const bool ios = Service<System>::IsProvided() && Service<System>::Get().Platform() == PlatformKind::Ios;
  return {
      KEY(active_stamp_scenario, 1),
      KEY(active_individual_stamp_sequence_scenario, 1),
      KEY(inapp_review_maxtries, 3, 100),
      KEY(inapp_review_enablefromsession, 1, 1),
      KEY(start_delay, 2, 0),
      KEY(start_freq, 2, 1),
      KEY(min_seconds_before_first_promoscreen, 60, 1),
      KEY(min_seconds_between_promoscreens, 120, 1),
      KEY(min_memory_for_review, 1000),
      KEY(min_screenheight_for_review, 1000),
      KEY(seconds_before_first_video_ad, 5, 60),
      KEY(seconds_between_interstitials, 30, 60),
      KEY(seconds_before_first_interstitial_while_coloring, 360, 10),
      KEY(seconds_between_interstitials_while_coloring, 120, 10),
      KEY(max_zoomfactor, 7),
      KEY(popularCategory_scenario, 0),
      KEY(categorySequenceScenario, 0),
      KEY(coloringPagesInCatetorySequenceScenario, 0),
      KEY(patternScenario, 0),
      KEY(notificationNewPagesScenario, 0),
      KEY(notificationDailyPagesScenario, 0),
      KEY(notificationScenario, 1),
      KEY(minSdkShowingInterstitials, 1),
      KEY(defaultFillPatternIndex, 0),
      KEY(defaultFillEffectIndex, 1),
      KEY(defaultNoOfSegmentsForMandalaCreator, 12),
      KEY(secondsBeforeStartingAdmobMediation, 0, 0),
      KEY(interstitial_mode_new, "beforePlay,beforePP,beforeSS",
          "beforePlay,beforePP,beforeSS,ExtendBarCloseWhileColoring,SwitchDrawingTool,ColorPickerClose"),
      KEY(popup_at_start, "none"),
      KEY(popup_at_back_to_index, "Review", "none"),
      KEY(popup_at_app_close, ""),
      KEY(popup_at_interstitial_close, "none", "none"),
      KEY(popup_at_back_from_opened_ad, "none"),
      KEY(specific_app_packagename, edition.packageName),
      KEY(puzzle_package_name, edition.puzzlePackageName),
      KEY(popup_otherapps_mode, "5050", "5050"),
      KEY(popup_otherapp_singleapp, "", ""),
      KEY(combinedCategoryScenarios, ""),
      KEY(inapp_review_moment, "finishscreen,whiledrawing", "finishscreen,whiledrawing"),
      KEY(share_promotion_overlay, "promo1"),
      KEY(share_email_address_proposal, ""),
      KEY(share_disabled_methods, ios ? "Puzzle" : ""),
      KEY(share_methods_importance_sequence, ""),
      KEY(colorSelectMethod, "PaletteRainbow"),
      KEY(PaletteOrder, SettingsTheme::PaletteOrder),
      KEY(PaletteDefault, SettingsTheme::PaletteDefault),
      KEY(NotificationType, "all"),
      KEY(notificationIcon, ""),
      KEY(supportEmail, edition.supportEmail),
      KEY(ui_version_for_coloring, "UI2021"),
      KEY(show_appopen_ads, true, true),
      KEY(save_as_raw, true),
      KEY(use_design_button_on_index, false, false),
      KEY(use_mystery_button_on_index, true, true),
      KEY(use_blank_button_on_index, true, true),
      KEY(puzzle_button_active, true),
      KEY(popup_promo_once_per_session, true, false),
      KEY(UsePostProcessing, true, true),
      KEY(UseProgressBar, false),
      KEY(reviewDirectOpen, false, false),
      KEY(showSavedThumbsInCategories, true, true),
      KEY(showAskForSavePopup, true),
      KEY(block_reviews_badDevices, false),
      KEY(disable_DateBeforeNoAdsShownNewUsers, false, true),
      KEY(disable_PopularCategory, false),
      KEY(disable_DailyPagesCategory, false),
      KEY(disable_AllCategory, false),
      KEY(disable_NewCategory, false),
      KEY(disable_ShareThisApp, false),
      KEY(enable_printbtn_coloringpage, ios),
      KEY(enable_newgeneralshare, true),
  };
}

#undef KEY

/// A number that would break what it governs outside these bounds is held within them.
struct Bounds {
  std::string_view name;
  std::int64_t RemoteDefinitions::*field;
  // Both ends are allowed: between 2 and 20, a 0 becomes 2, a 50 becomes 20 and a 20 stays.
  std::int64_t least, most;
};
// Below 2 the canvas would not zoom at all; far above 20 a pixel of the page outgrows the screen.
constexpr Bounds kBounds[] = {{"max_zoomfactor", &RemoteDefinitions::max_zoomfactor, 2, 20}};

/// A text that names one of a few words. One with any other is not taken, so that nothing unknown is acted on or
/// frozen.
struct OneOf {
  std::string_view name;
  std::span<const std::string_view> words;
};
constexpr std::string_view kLayouts[] = {"UI2020", "UI2021"};
constexpr OneOf kOneOf[] = {{"ui_version_for_coloring", kLayouts}};

/// Comma lists of popups, each by its name or number. The popups that they name stand, whatever else they hold.
constexpr std::string_view kPopupLists[] = {"popup_at_start", "popup_at_app_close", "popup_at_back_to_index",
                                            "popup_at_interstitial_close", "popup_at_back_from_opened_ad"};

const OneOf* OneOfNamed(std::string_view key) {
  const auto found = std::ranges::find(kOneOf, key, &OneOf::name);
  return found == std::end(kOneOf) ? nullptr : found;
}

// Compares exactly, case included, so "ui2020" does not pass.
bool IsOneOf(const OneOf& rule, std::string_view value) { return std::ranges::count(rule.words, value) > 0; }

/// The entries of a list of popups that name none.
std::vector<std::string> UnknownPopups(std::string_view list) {
  std::vector<std::string> unknown;
  for (const std::string& entry : Split(list, ',')) {
    const std::string word = Trimmed(entry);
    // A blank entry is no slip, so an empty list or a trailing comma reports nothing. Trimming
    // first keeps spaces around a name from counting against it.
    if (!word.empty() && !ParsePopupType(word)) unknown.push_back(word);
  }
  return unknown;
}

// Hands visit the concrete Key<T>, so it has to accept all three types. The rows are gone after
// the loop; keep no reference to one.
void ForEachKey(auto visit) {
  for (const AnyKey& key : Keys()) std::visit(visit, key);
}

// The number has to use up the whole text: "12" gives 12, but "1.5" stops at the point and gives
// 0. An empty text gives 0, and so does a number beyond 64 bits, as std::from_chars then leaves
// its target untouched.
std::int64_t WholeNumberOrZero(std::string_view text) {
  std::int64_t number = 0;
  return std::from_chars(text.begin(), text.end(), number).ptr == text.end() ? number : 0;
}

// Picks the words by the position of the held type in RemoteValue. The assertion checks only the
// number of types, so reordering them would compile and yield the wrong words.
std::string_view KindOf(const RemoteValue& value) {
  constexpr std::string_view kKinds[] = {"a whole number", "a number with a fraction", "true or false", "a text"};
  static_assert(std::size(kKinds) == std::variant_size_v<RemoteValue>);
  return kKinds[value.index()];
}

// The point is kept so that "1.5" later fails as a whole number instead of turning into 15. A
// minus sign is dropped, so "-3" is read as 3.
bool CountsInScenario(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ',' || c == '.';
}

}  // namespace

RemoteDefinitions::RemoteDefinitions() {
  ForEachKey([this](const auto& key) { this->*key.field = key.initial; });
}

// Overlays without resetting: a field whose key is missing from the values keeps what it had, be
// it the default or the result of an earlier load.
bool RemoteDefinitions::Load(const RemoteValues& values) {
  bool matched = false;
  ForEachKey([&]<class T>(const Key<T>& key) {
    const auto found = values.find(key.name);
    if (found == values.end()) return;
    // Set before the value is examined, so a key whose value is then refused still counts as a
    // match.
    matched = true;
    Log::Info("Startup: Remote: {} = {}", key.name, ToText(found->second));
    // One of another type, or none of its words, is named when the file is read.
    const T* value = std::get_if<T>(&found->second);
    if constexpr (std::is_same_v<T, std::string>) {
      if (const OneOf* rule = OneOfNamed(key.name); value && rule && !IsOneOf(*rule, *value)) return;
    }
    // Null means that the value has another type. Nothing is converted: a text "7" for
    // max_zoomfactor leaves the field as it was.
    if (value) this->*key.field = *value;
  });
  // Checks the fields rather than the incoming values. SetBetaTestValues does not repeat this, so
  // a beta value for a bounded key has to lie within the bounds already.
  for (const Bounds& bounds : kBounds) {
    std::int64_t& number = this->*bounds.field;
    const std::int64_t held = std::clamp(number, bounds.least, bounds.most);
    if (held != number) Log::Warning("Startup: Remote: {} = {} is held at {}", bounds.name, number, held);
    number = held;
  }
  return matched;
}

// "1, 2,0,True,false,false,true" is cleaned to "1,2,0,true,false,false,true": category sequence 1,
// colouring sequence 2, popular sequence 0, with the popular and the all category disabled. All
// seven fields are written, so a "false" also undoes a flag that came under its own key. Has to
// follow Load, which could otherwise overwrite the result.
void RemoteDefinitions::ActivateCombinedScenarioSettings() {
  if (combinedCategoryScenarios.empty()) return;
  std::string cleaned = combinedCategoryScenarios;
  std::erase_if(cleaned, std::not_fn(CountsInScenario));
  cleaned = ToLower(cleaned);
  const auto fields = Split(cleaned, ',');
  // Refused before anything is written, so no half-applied mix arises. The lambda below relies on
  // the count, as it steps through the fields without looking for the end.
  if (fields.size() != 7) {
    Log::Warning("UNUSABLE COMBINEDCATEGORY SCENARIO!{}", combinedCategoryScenarios);
    return;
  }

  Log::Info("CombinedSceneratioString: {}", cleaned);
  auto next = fields.begin();
  // For a flag only "true" counts, so "1" means false. A number that cannot be read becomes 0 and
  // still overrides the field.
  const auto take = [&]<class T>(std::string_view label, T& key) {
    const std::string_view field = *next++;
    key = std::is_same_v<T, bool> ? field == "true" : WholeNumberOrZero(field);
    Log::Info("CombinedSceneratio: {}: Remote {} -- Set {}", label, field, ToText(key));
  };
  // The order of these calls is the format of the text. New comes before all here, the reverse of
  // the table.
  take("Category sequence", categorySequenceScenario);
  take("Coloring sequence", coloringPagesInCatetorySequenceScenario);
  take("Popular sequence", popularCategory_scenario);
  take("Disable Popular", disable_PopularCategory);
  take("Disable Daily", disable_DailyPagesCategory);
  take("Disable New", disable_NewCategory);
  take("Disable All category", disable_AllCategory);
}

// Overrides even what the service sent: a start_delay of 5 becomes 0. A key without a beta value
// keeps what it has.
void RemoteDefinitions::SetBetaTestValues() {
  if (!AppSettings::IsRunningAsBeta()) return;
  Log::Warning("REMOTEDEF: SET BETA VALUES! GUI2020");
  ForEachKey([this](const auto& key) {
    if (key.beta) this->*key.field = *key.beta;
  });
}

std::string RemoteDefinitions::Slips(const RemoteValues& values,
                                     std::span<const std::pair<std::string, std::string>> leftOut) {
  std::map<std::string_view, std::string_view> kinds;
  ForEachKey([&]<class T>(const Key<T>& key) { kinds.emplace(key.name, KindOf(RemoteValue(T{}))); });
  std::vector<std::string_view> names;
  for (const auto& [name, kind] : kinds) names.push_back(name);

  std::vector<std::string> keys;
  std::map<std::string, std::string> dropped;  // In the order of the keys.
  for (const auto& [key, what] : leftOut) {
    keys.push_back(key);
    if (kinds.contains(key)) dropped[key] = what;
  }
  std::vector<std::string> unknownWords;
  for (const auto& [key, value] : values) {
    keys.push_back(key);
    const auto kind = kinds.find(key);
    if (kind == kinds.end()) continue;
    if (KindOf(value) != kind->second) {
      dropped[key] = fmt::format("{}, not {}", KindOf(value), kind->second);
      continue;
    }
    const std::string* text = std::get_if<std::string>(&value);
    if (const OneOf* rule = OneOfNamed(key); text && rule && !IsOneOf(*rule, *text)) {
      dropped[key] = fmt::format("\"{}\", not one of {}", *text, fmt::join(rule->words, ", "));
    }
    // Load takes such a text whole, so its unknown words are reported apart from the values left
    // out.
    if (text && std::ranges::count(kPopupLists, key) > 0) {
      for (const std::string& word : UnknownPopups(*text))
        unknownWords.push_back(fmt::format("\"{}\" in \"{}\"", word, key));
    }
  }
  std::ranges::sort(keys);

  std::vector<std::string> parts;
  for (const auto& [key, what] : dropped) parts.push_back(fmt::format("\"{}\" ({})", key, what));
  // A text for max_zoomfactor and a key foo give: left out "max_zoomfactor" (a text, not a whole
  // number); unknown key "foo".
  std::string line;
  if (!parts.empty()) line = fmt::format("left out {}", fmt::join(parts, ", "));
  if (!unknownWords.empty()) {
    line += fmt::format("{}unknown word{} {}", line.empty() ? "" : "; ", unknownWords.size() > 1 ? "s" : "",
                        fmt::join(unknownWords, ", "));
  }
  parts.clear();
  for (const std::string& key : UnknownKeys(keys, names)) parts.push_back(fmt::format("\"{}\"", key));
  if (!parts.empty()) {
    line += fmt::format("{}unknown key{} {}", line.empty() ? "" : "; ", parts.size() > 1 ? "s" : "",
                        fmt::join(parts, ", "));
  }
  return line;
}

// Shows the values passed in, not those in force: a key missing there has nothing after the colon,
// even though its field has a default.
void RemoteDefinitions::LogFields(const RemoteValues& values) {
  for (const AnyKey& key : Keys()) {
    const auto name = std::visit([](const auto& typed) { return typed.name; }, key);
    const auto found = values.find(name);
    Log::Info("{} ({}): {}", name, kTypeNames[key.index()], found == values.end() ? "" : ToText(found->second));
  }
}

std::string ToText(const RemoteValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return TrueOrFalse(*flag);
  return std::visit([](const auto& content) { return fmt::format("{}", content); }, value);
}

}  // namespace tinsel
