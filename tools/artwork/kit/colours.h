/*
 * Names the palette that the drawings share, as plain numbers that paper.cpp splits into channels.
 */
#pragma once

#include <cstdint>

namespace tinsel::art {

/// 0xRRGGBB. Line art paints every colour white, except `kInk`.
using Colour = std::uint32_t;

// Keep the top byte zero, as red is read without a mask, and the value of ink unique, as line art
// recognises it by that alone.
constexpr Colour kInk = 0x1b1b22, kWhite = 0xffffff, kCream = 0xfff4dc, kIce = 0xe4f1fa, kSky = 0xbfe2f4;
constexpr Colour kRed = 0xd8434e, kWine = 0xa62b3a, kPink = 0xf6a5ae, kOrange = 0xf28a30;
constexpr Colour kGold = 0xf5c04a, kYellow = 0xffe58a, kStraw = 0xecd08a;
constexpr Colour kGreen = 0x3f9b6b, kPine = 0x2a7552, kMint = 0xa9dfbf, kTeal = 0x3bb0b0;
constexpr Colour kBlue = 0x4a8fd4, kNavy = 0x424d70, kPurple = 0x8d63bd, kLilac = 0xcdb6ea;
constexpr Colour kBrown = 0x8a5a36, kTan = 0xc98f56, kSand = 0xf0d5ae, kSkin = 0xfbd3b4;
constexpr Colour kGrey = 0xa9b1ba, kSilver = 0xdadfe5, kBrick = 0xc8664f;

}  // namespace tinsel::art
