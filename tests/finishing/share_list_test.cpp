/*
 * Checks which share targets get into a list, in what order, and which of them the gallery and the
 * effects screen offer. ListFor fills a list from the rules and a set of installed apps and then
 * sorts it, in that order, because the sequence works on entries that are already there. MethodsOf
 * strips a list to its methods so that it compares with a table row.
 */
#include "finishing/sharing/share_list.h"

#include <set>

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace tinsel {
namespace {

using enum SharingMethod;
using Methods = std::vector<SharingMethod>;

class ShareListTest : public EngineTest {
 protected:
  // Whatever apps holds, b.tessaly and a.paint count as installed and a.jigwell does not; the
  // Puzzle entry then carries b.tessaly.
  static ShareList ListFor(const ShareRules& rules, const Methods& apps, bool canPrint = true) {
    const auto isInstalled = [&](std::string_view id) {
      return id == "b.tessaly" || id == "a.paint" || std::ranges::count(apps, id, GetPlatformPackageName) > 0;
    };
    ShareList list = FillShareData(rules, {isInstalled, canPrint, {"a.paint", "a.jigwell", "b.tessaly"}});
    ProcessImportanceSequence(list, rules);
    return list;
  }

  static Methods MethodsOf(const ShareList& list) {
    Methods methods;
    for (const auto& model : list) methods.push_back(model.Method);
    return methods;
  }
};

TEST_F(ShareListTest, ListsWhatIsInstalledAndNotDisabledInTheOrderOfTheSequence) {
  const Methods apps{Whatsapp, Twitter, FacebookLite, Line, LineLite, FacebookMessengerlite};
  // Disabling FacebookMessenger drops Facebook too, while disabling facebook leaves
  // FacebookMessenger. Sequence names must match exactly: in "email,Whatsapp, general,twitter" the
  // capital and the space spoil two names, so Email and Twitter lead and the rest keep their
  // default order. With OldMethods, Print, Email, General and Puzzle stay although disabled.
  const std::pair<ShareRules, Methods> cases[] = {
      {{"", "-"}, {Whatsapp, Twitter, Facebook, Line, FacebookMessenger, Print, Email, General, Puzzle}},
      {{"FacebookMessenger,print,puzzle,line", "-"}, {Whatsapp, Twitter, Email, General}},
      {{"facebook line print", "email,Whatsapp, general,twitter"},
       {Email, Twitter, Whatsapp, FacebookMessenger, General, Puzzle}},
      {{"twitter,print,email,general,puzzle", "OldMethods"}, {Whatsapp, Facebook, Print, Email, General, Puzzle}},
  };
  for (const auto& [rules, methods] : cases) EXPECT_EQ(MethodsOf(ListFor(rules, apps)), methods);

  const ShareList list = ListFor({"", "facebook,line,puzzle"}, apps, false);
  EXPECT_EQ(list[0].PackageName, "com.facebook.lite");
  EXPECT_EQ(list[1].PackageName, "jp.naver.line.android");
  EXPECT_EQ(list[2].PackageName, "b.tessaly");
  EXPECT_THAT(MethodsOf(list), testing::Not(testing::Contains(Print)));

  // With no apps, four targets remain, and all must lead at least once in 100 lists. RANDOM
  // overrides the email before it.
  for (const char* sequence : {"", "email,RANDOM"}) {
    std::set<SharingMethod> firsts;
    for (int i = 0; i < 100; ++i) firsts.insert(ListFor({"", sequence}, {}).front().Method);
    EXPECT_EQ(firsts.size(), 4u);
  }
}

TEST_F(ShareListTest, AppsGetTheSlotsThatTheOtherTargetsLeave) {
  const Methods apps{Whatsapp, Twitter, Facebook, Signal, Telegram};
  struct Case {
    ShareRules rules;
    Methods inGallery, onEffectsScreen;
  };
  // Telegram, second in the sequence, yields to Twitter unless NoGrouping is set. Disabling print
  // frees a place for it on the effects screen.
  const Case cases[] = {
      {{"", "signal,telegram"}, {Print, Signal, Twitter}, {Print, Signal, Twitter}},
      {{"print", "signal,telegram"}, {Signal, Twitter}, {Signal, Twitter, Telegram}},
      {{"", "signal,telegram,NoGrouping"}, {Print}, {Print, Signal, Telegram}},
      {{"", "signal,telegram,NoGrouping", true}, {Signal}, {Print, Signal, Telegram}},
      {{"", "facebook,oldmethods,nogrouping"}, {Print, Facebook}, {Print, Facebook}},
  };
  // Email, General and Puzzle are expected in every case; the order is not compared.
  const auto withTheUsual = [](Methods methods) {
    methods.insert(methods.end(), {Email, General, Puzzle});
    return testing::UnorderedElementsAreArray(methods);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rules.importanceSequence);
    const ShareList list = ListFor(c.rules, apps);
    EXPECT_THAT(MethodsForGallery(list, c.rules), withTheUsual(c.inGallery));
    EXPECT_THAT(MethodsForEffectsScreen(list, c.rules), withTheUsual(c.onEffectsScreen));
  }
}

}  // namespace
}  // namespace tinsel
