#pragma once

#include "platform/core/color.h"
#include "platform/ui/box_style.h"

/// The app's colours and measures. Lengths are units of a screen that is 1000 high, and 450 to 625 wide.
namespace tinsel::theme {

inline constexpr Color kPine = Color::Hex(0x14352b);
inline constexpr Color kPineLight = Color::Hex(0x2a7552);
inline constexpr Color kCream = Color::Hex(0xfbf5ea);
inline constexpr Color kSand = Color::Hex(0xe6dcc8);  ///< Tracks and dividers on cream.
inline constexpr Color kBerry = Color::Hex(0xd8434e);
inline constexpr Color kGold = Color::Hex(0xf5c04a);
inline constexpr Color kAmber = Color::Hex(0xd99a1c);  ///< Gold that can be read on cream.
inline constexpr Color kLeaf = Color::Hex(0x3f9b6b);
inline constexpr Color kSky = Color::Hex(0x3a7fb5);
inline constexpr Color kInk = Color::Hex(0x23323a);
inline constexpr Color kFaintInk = Color::Hex(0x66737a);
inline constexpr Color kDim = Color::Hex(0x0a1a15, 0.62f);  ///< Behind popups.

/// The colour of a control and of what stands on it.
struct Tone {
  Color face;
  Color content;
};

inline constexpr Tone kLight{kWhite, kInk};
inline constexpr Tone kDark{kWhite.WithAlpha(0.14f), kWhite};  ///< For use on pine.
inline constexpr Tone kAccent{kBerry, kWhite};
inline constexpr Tone kGo{kLeaf, kWhite};
inline constexpr Tone kPrize{kGold, kInk};
inline constexpr Tone kQuiet{kSand, kInk};

inline constexpr float kScreenHeight = 1000;
/// The width of this run's screen.
float ScreenWidth();

inline constexpr float kTouch = 64;  ///< The least side of a touch target: 9 mm on a phone.
inline constexpr float kBarHeight = 92;
inline constexpr float kPillHeight = 76;
inline constexpr float kBigPillHeight = 106;
inline constexpr float kCardHeight = 148;
inline constexpr float kIconSize = 38;
inline constexpr float kSmallGap = 8;
inline constexpr float kGap = 16;
inline constexpr float kMargin = 18;
inline constexpr float kSmallRadius = 14;
inline constexpr float kRadius = 28;

inline constexpr BoxShadow kSoftShadow{kBlack.WithAlpha(0.16f), 5, {0, -2}};
inline constexpr BoxShadow kDeepShadow{kBlack.WithAlpha(0.35f), 18, {0, -8}};

enum class Typeface { Plain, Script };

/// A label is drawn at `size` where that fits its rectangle, on several lines if need be, and smaller where not.
struct Lettering {
  float size = 23;
  Color color = kInk;
  Typeface typeface = Typeface::Plain;

  constexpr Lettering In(Color other) const { return {size, other, typeface}; }
  constexpr Lettering Sized(float other) const { return {other, color, typeface}; }
};

inline constexpr Lettering kLogoText{104, kGold, Typeface::Script};
inline constexpr Lettering kTitleText{31};
inline constexpr Lettering kLabelText{23};
inline constexpr Lettering kBodyText{22};
inline constexpr Lettering kSmallText{17};

}  // namespace tinsel::theme
