/*
 * Four grey formulas over the unit square become 256-pixel gradient pictures, each painted by
 * PaintGreyField when its stored callback runs.
 */
#include <cmath>

#include "artwork/textures/field.h"
#include "artwork/textures/textures.h"

namespace tinsel::art {
namespace {

/// 0 in the centre, 1 at the middle of each side.
double Radius(double u, double v) { return 2 * std::hypot(u - 0.5, v - 0.5); }

// The bound of -0.1 is never reached, so the centre is about 0.99 rather than 1; from radius 1.35,
// just short of the corners, the result is 0.
double Radial(double u, double v) { return Ramp(1.35, -0.1, Radius(u, v)); }
double Diagonal(double u, double v) { return 1 - (u + v) / 2; }
double Ripple(double u, double v) {
  return 0.5 + 0.45 * std::cos(Radius(u, v) * 3.5 * kTurn) * Ramp(2.4, 0, Radius(u, v));
}

double Metal(double u, double v) {
  // (0.8, 0.6) has length 1, so this is a true distance along a slanting axis.
  const double across = (u - 0.5) * 0.8 + (v - 0.5) * 0.6;
  return 0.48 + 0.32 * std::cos(across * 2.2 * kTurn) + 0.16 * std::cos(across * 5.3 * kTurn + 0.6);
}

}  // namespace

void AddGradients(Pictures& pictures) {
  const std::pair<std::string, GreyField> gradients[] = {
      {"radial", Radial}, {"diagonal", Diagonal}, {"ripple", Ripple}, {"metal", Metal}};
  for (const auto& [name, field] : gradients) {
    pictures.push_back({"Gradients/" + name, "Gradients", 256, 256, Output::Grey,
                        [field = field](cairo_t* cr) { PaintGreyField(cr, field); }});
  }
}

}  // namespace tinsel::art
