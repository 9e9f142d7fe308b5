/*
 * Decides which sharing targets a panel offers, and in what order. FillShareData lists what the
 * device and the rules allow, ProcessImportanceSequence reorders that list, and the two MethodsFor
 * functions cut it down to a number of slots. The cut takes the earliest entries of each kind, so
 * the reordering has to come before it to have an effect.
 */
#include "finishing/sharing/share_list.h"

#include <algorithm>
#include <ranges>

#include "foundation/list_extensions.h"
#include "foundation/text_tools.h"
#include "platform/text/unicode.h"

namespace tinsel {
namespace {

using enum SharingMethod;

// In the order in which they are listed; a lite app follows the one that it stands in for.
constexpr SharingMethod kOldApps[] = {Whatsapp, Twitter, Facebook, FacebookLite};
constexpr SharingMethod kNewApps[] = {
    Signal,    Telegram, WeChat,    Line,      LineLite,     FacebookMessenger, FacebookMessengerlite,
    Instagram, Snapchat, VKontakte, Pinterest, PinterestLite};

// Looks for the word anywhere in the sequence, not as a whole token. Only the sequence is lowered,
// so the word must be given in lower case.
bool SequenceHas(const ShareRules& rules, std::string_view word) {
  return Contains(ToLower(rules.importanceSequence), word);
}

bool KeepsToOldMethods(const ShareRules& rules) { return SequenceHas(rules, "oldmethods"); }

bool Lists(const ShareList& list, SharingMethod method) {
  return std::ranges::count(list, method, &SharingMethodModel::Method) > 0;
}

std::string InstalledPuzzleApp(const ShareDevice& device) {
  for (const std::string& app : device.ourApps) {
    if ((Contains(app, "jigwell") || Contains(app, "tessaly")) && device.isAppInstalled(app)) return app;
  }
  return {};
}

/// Every target without an app of its own, and apps in the slots that those leave. Grouping gives a messenger and a
/// social network a button even when no slot is left.
std::vector<SharingMethod> FillSlots(const ShareList& list, const ShareRules& rules, std::size_t slots) {
  std::vector<SharingMethod> chosen;
  const auto choose = [&chosen](const SharingMethodModel& model) {
    if (std::ranges::count(chosen, model.Method) == 0) chosen.push_back(model.Method);
  };
  // With 4 slots, four targets of type Other, a messenger and a social network, six are chosen;
  // with "nogrouping" it is the four alone. Only the last loop minds the limit.
  for (const SharingMethodModel& model : list) {
    if (model.ShareType == ShareType::Other) choose(model);
  }
  if (!SequenceHas(rules, "nogrouping")) {
    for (ShareType type : {ShareType::DirectMessage, ShareType::SocialMedia}) {
      const auto first = std::ranges::find(list, type, &SharingMethodModel::ShareType);
      if (first != list.end()) choose(*first);
    }
  }
  for (const SharingMethodModel& model : list) {
    if (chosen.size() < slots) choose(model);
  }
  return chosen;
}

}  // namespace

ShareList FillShareData(const ShareRules& rules, const ShareDevice& device) {
  const std::string disabled = ToLower(rules.disabledMethods);
  const auto isEnabled = [&](SharingMethod method) { return !Contains(disabled, ToLower(NameOf(method))); };
  // The old methods keep print, email, general and puzzle even when these are disabled. Apps are
  // still held to the disabled list.
  const auto isOffered = [&](SharingMethod method) { return isEnabled(method) || KeepsToOldMethods(rules); };

  ShareList list;
  const auto add = [&](SharingMethod method, std::string_view packageName = {}) {
    list.push_back({ShareTypeOf(method), method, std::string(packageName)});
  };
  const auto addIfInstalled = [&](SharingMethod app) {
    // A lite app is entered as its full version but with its own package name, and only if the
    // full one is not listed yet, so no method appears twice.
    if (Lists(list, FullVersionOf(app)) || !isEnabled(FullVersionOf(app))) return;
    if (device.isAppInstalled(GetPlatformPackageName(app))) add(FullVersionOf(app), GetPlatformPackageName(app));
  };

  std::ranges::for_each(kOldApps, addIfInstalled);
  if (!KeepsToOldMethods(rules)) std::ranges::for_each(kNewApps, addIfInstalled);
  if (device.canPrint && isOffered(Print)) add(Print);
  if (isOffered(Email)) add(Email);
  if (isOffered(General)) add(General);
  // Puzzle is listed even when no puzzle app is installed; its package name is then empty.
  if (isOffered(Puzzle)) add(Puzzle, InstalledPuzzleApp(device));
  return list;
}

void ProcessImportanceSequence(ShareList& list, const ShareRules& rules) {
  if (rules.importanceSequence.empty() || SequenceHas(rules, "random")) return IListExtensions::Shuffle(list);

  const std::vector<std::string> tokens = Split(rules.importanceSequence, ',');
  // Going backwards leaves the first token in front. With "email,print", the list Twitter, Print,
  // Email becomes Print, Twitter, Email and then Email, Print, Twitter. Methods without a token
  // keep their order behind the rest.
  for (const std::string& token : std::views::reverse(tokens)) {
    std::ranges::stable_partition(list, [&](const auto& model) { return ToLower(NameOf(model.Method)) == token; });
  }
}

std::vector<SharingMethod> MethodsForGallery(const ShareList& list, const ShareRules& rules) {
  ShareList offered = list;
  if (rules.printsFromTiles) std::erase_if(offered, [](const auto& model) { return model.Method == Print; });
  return FillSlots(offered, rules, KeepsToOldMethods(rules) ? 5 : 4);
}

std::vector<SharingMethod> MethodsForEffectsScreen(const ShareList& list, const ShareRules& rules) {
  return FillSlots(list, rules, KeepsToOldMethods(rules) ? 5 : 6);
}

}  // namespace tinsel
