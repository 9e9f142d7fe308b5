/*
 * Looks up the name and the remote keyword of an advert moment in one table, indexed by the
 * enumerator's number. Both public functions go through `TextsOf`, which throws for a value
 * outside the table.
 */
#include "engagement/interstitial_moments.h"

#include <iterator>
#include <stdexcept>

namespace tinsel {
namespace {

struct MomentTexts {
  std::string_view name, keyword;
};

// Rows stand in the order of the enumerators; a new moment needs its row at the same position.
constexpr MomentTexts kMoments[] = {
    {"BeforeStartingColoring", "beforeplay"},
    {"BackToIndex", "afterplay"},
    {"BeforePostProcessing", "beforepp"},
    {"BeforeShareScreen", "beforess"},
    {"ExtendBarCloseWhileColoring", "extendbarclosewhile"},
    {"SwitchDrawingTool", "switchdrawing"},
    {"SwitchPrimaryColor", "switchprimary"},
    {"SwitchSpecificColor", "switchspecific"},
    {"ColorPickerClose", "colorpickerclose"},
    {"AppOpenForCoppaApp", ""},
};

const MomentTexts& TextsOf(InterstitialMoments moment) {
  const auto index = static_cast<std::size_t>(moment);
  if (index >= std::size(kMoments)) throw std::out_of_range("interstitialMoment");
  return kMoments[index];
}

}  // namespace

std::string_view NameOf(InterstitialMoments moment) { return TextsOf(moment).name; }
std::string_view KeywordOf(InterstitialMoments moment) { return TextsOf(moment).keyword; }

}  // namespace tinsel
