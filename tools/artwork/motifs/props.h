#pragma once

#include "artwork/kit/ornament.h"

// The small things that turn up in every scene. Unless noted, each is centred on the origin and fits a radius of 100.

namespace tinsel::art {

void Star(Pen pen, Colour colour = kGold);
void Sparkle(Pen pen);
void Heart(Pen pen, Colour colour = kRed);
void Snowball(Pen pen);
void Snowflake(Pen pen);
void Holly(Pen pen);
void Bow(Pen pen, Colour colour = kRed);
void CandyCane(Pen pen);
void Note(Pen pen);
void Cloud(Pen pen);

/// The ball has radius 100; its loop reaches up to y = -140.
void Bauble(Pen pen, Colour colour = kRed, const Ornament& ornament = {});
/// Hangs from y = -100.
void Bell(Pen pen, Colour colour = kGold);

struct Wrapping {
  Colour paper = kRed, ribbon = kGold;
  Ornament ornament = {};
  double width = 160, height = 130;
};
/// Stands on the origin; the bow adds about 55 to its height.
void Gift(Pen pen, const Wrapping& wrapping = {});

enum class Fir { Plain, Snowy, Trimmed };
/// Stands on the origin, 400 high and 280 wide; a trimmed one has a star on top of that.
void FirTree(Pen pen, Fir look = Fir::Trimmed);

}  // namespace tinsel::art
