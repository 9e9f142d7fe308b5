/*
 * Each filter is a plain function from colour to colour, and its table is a picture of what it
 * does to a regular grid of 32 x 32 x 32 colours. For every position the painting callback works
 * out the grid colour that belongs there, runs it through the filter and returns the result. The
 * filters are built from the few helpers at the top and expect channels from 0 to 1.
 */
#include <cmath>

#include <glm/glm.hpp>

#include "artwork/textures/field.h"
#include "artwork/textures/textures.h"

namespace tinsel::art {
namespace {

using Rgb = glm::dvec3;
constexpr int kSteps = 32;

double Lightness(Rgb c) { return glm::dot(c, Rgb(0.299, 0.587, 0.114)); }
// An amount of 0 gives grey, 1 changes nothing, and more pushes away from grey. That can leave the
// range, hence the clamp: pure red at 1.6 would become 1.42 in red and -0.18 in the others.
Rgb Saturate(Rgb c, double amount) { return glm::clamp(glm::mix(Rgb(Lightness(c)), c, amount), 0.0, 1.0); }
// The smooth step leaves 0, 0.5 and 1 where they are, so only the tones between are pushed apart.
Rgb Contrast(Rgb c, double amount) { return glm::mix(c, glm::smoothstep(0.0, 1.0, c), amount); }

/// Moves black and white to the given colours.
Rgb Between(Rgb c, Rgb black, Rgb white) { return glm::mix(black, white, c); }

/// Replaces a colour by the one of its lightness on a scale from dark to light.
Rgb Toned(Rgb c, Rgb dark, Rgb middle, Rgb light) {
  // Runs from 0 to 2, with `middle` at lightness 0.5, where both branches meet; lightness 0.25
  // gives t = 0.5, halfway from dark to middle.
  const double t = 2 * Lightness(c);
  return t < 1 ? glm::mix(dark, middle, t) : glm::mix(middle, light, t - 1);
}

const std::pair<const char*, Rgb (*)(Rgb)> kFilters[] = {
    {"warm",
     [](Rgb c) {
       // Exponents below 1 raise a channel and those above 1 lower it, without moving 0 or 1: a
       // middle grey gets 0.57 in red and 0.42 in blue.
       return Between(glm::pow(c, Rgb(0.8, 0.97, 1.25)), {0.05, 0.01, 0}, {1, 0.96, 0.85});
     }},
    {"cool",
     [](Rgb c) {
       return Between(glm::pow(c, Rgb(1.25, 1, 0.72)), {0, 0.02, 0.08}, {0.87, 0.95, 1});
     }},
    {"vivid", [](Rgb c) { return Contrast(Saturate(c, 1.6), 0.45); }},
    {"pastel",
     [](Rgb c) {
       return Between(glm::pow(Saturate(c, 0.8), Rgb(0.55)), {0.25, 0.22, 0.3}, Rgb(1));
     }},
    {"sepia",
     [](Rgb c) {
       return Toned(c, {0.13, 0.07, 0.03}, {0.64, 0.47, 0.3}, {1, 0.96, 0.85});
     }},
    {"mono", [](Rgb c) { return Contrast(Saturate(c, 0), 0.35); }},
    {"vintage",
     [](Rgb c) {
       return Between(Contrast(Saturate(c, 0.55), 0.4), {0.14, 0.13, 0.2}, {0.97, 0.91, 0.74});
     }},
    {"candlelight",
     [](Rgb c) {
       return glm::mix(c, Toned(c, {0.14, 0.01, 0}, {0.88, 0.36, 0.06}, {1, 0.9, 0.55}), 0.62);
     }},
    {"moonlight",
     [](Rgb c) {
       return glm::mix(c, Toned(c, {0, 0.01, 0.1}, {0.14, 0.27, 0.6}, {0.7, 0.82, 1}), 0.75);
     }},
    {"candy",
     [](Rgb c) {
       return glm::mix(c, Toned(c, {0.22, 0.02, 0.3}, {1, 0.33, 0.66}, {1, 0.94, 0.97}), 0.55);
     }},
    {"evergreen",
     [](Rgb c) {
       return Toned(c, {0.02, 0.12, 0.1}, {0.2, 0.58, 0.4}, {1, 0.97, 0.8});
     }},
    {"poster", [](Rgb c) { return glm::round(Saturate(c, 1.3) * 2.0) / 2.0; }},
};

}  // namespace

void AddLookupTables(Pictures& pictures) {
  for (const auto& [name, filter] : kFilters) {
    const auto graded = [filter = filter](double u, double v) {
      // v grows downwards but green upwards, hence 1 - v.
      const int x = static_cast<int>(u * kSteps * kSteps), y = static_cast<int>((1 - v) * kSteps);
      // Column 70 is red step 6 of tile 2, so blue is 2 / 31. Dividing by 31 instead of 32 makes
      // the last step exactly 1.
      const Rgb c = filter(Rgb(x % kSteps, y, x / kSteps) / (kSteps - 1.0));
      return Shade{c.r, c.g, c.b};
    };
    pictures.push_back({std::string("Effects/LUTs/") + name, "LookupTables", kSteps * kSteps, kSteps, Output::Colour,
                        [graded](cairo_t* cr) { PaintField(cr, graded); }});
  }
}

}  // namespace tinsel::art
