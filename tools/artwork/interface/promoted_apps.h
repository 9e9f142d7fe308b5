#pragma once

#include <string>
#include <vector>

#include "artwork/kit/pen.h"

namespace tinsel::art {

/// The icon of one of the apps that the edition recommends.
struct PromotedApp {
  std::string name;  ///< The end of its package name.
  Colour top, bottom;
  Motif emblem;  ///< Fits a radius of 130.
};

std::vector<PromotedApp> PromotedApps();

}  // namespace tinsel::art
