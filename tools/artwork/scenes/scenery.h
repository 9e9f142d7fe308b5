#pragma once

#include <string>

#include "artwork/kit/lettering.h"
#include "artwork/kit/ornament.h"

// Backgrounds and weather. Unless noted, these take a pen at the page's origin and span the page.

namespace tinsel::art {

/// Two rolling hills, the far one at about `horizon`.
void Hills(Pen pen, double horizon, Colour near = kWhite, Colour far = kIce);
/// A hillside that falls from `left` to `right`.
void Slope(Pen pen, double left, double right);
void Dunes(Pen pen, double horizon);
void Mountains(Pen pen, double foot);
/// A row of small snowy firs with the ground before them.
void Forest(Pen pen, double foot);
/// A frozen pond in the foreground.
void Pond(Pen pen, double top);
/// Open water below `top`.
void Sea(Pen pen, double top);
/// The tiles and snowy ridge of a roof.
void Roof(Pen pen, double ridge);
/// Small houses along the foot of the page.
void Rooftops(Pen pen);
void CloudBank(Pen pen, double top);
void NorthernLights(Pen pen);
void Fence(Pen pen, double foot);
/// Wall, skirting and floorboards.
void Room(Pen pen, double floor, const Ornament& wallpaper = {});
void Sunburst(Pen pen, Point centre, int rays = 14);

/// Two swags across the top of the page.
void FairyLights(Pen pen, double y);
void Pennants(Pen pen, double y);
/// A holly branch along `line`.
void Branch(Pen pen, const Path& line);

/// A sleeping crescent, centred on the origin, of radius 100.
void Moon(Pen pen);
/// The star of Bethlehem, centred on the origin: radius 100, and 140 downwards.
void GuidingStar(Pen pen);
/// A ribbon with words on it, centred on the origin, `width` between its folds and 120 high.
void Banner(Pen pen, const std::string& text, double width, Face face = Face::Round);

// These fill what is left of the sky, so they come last.
void Snowfall(Pen pen);
void Starlight(Pen pen);
void Music(Pen pen);
void Sweethearts(Pen pen);

}  // namespace tinsel::art
