#pragma once

#include <functional>
#include <vector>

#include "finishing/sharing/sharing_method.h"

namespace tinsel {

// Which targets a device offers, in which order, and which of them get a button.

using ShareList = std::vector<SharingMethodModel>;

/// The remote settings' say in it.
struct ShareRules {
  /// A method is off when its name is any part of this, and a lite app with its full one.
  std::string disabledMethods = {};
  /// Names, separated by commas; also the words "random", "oldmethods" and "NOGROUPING".
  std::string importanceSequence = {};
  /// The gallery's tiles have a print button, so its popup needs none.
  bool printsFromTiles = false;
};

struct ShareDevice {
  std::function<bool(std::string_view packageName)> isAppInstalled;
  bool canPrint = false;
  /// The package ids among which a puzzle app is sought.
  std::vector<std::string> ourApps = {};
};

ShareList FillShareData(const ShareRules& rules, const ShareDevice& device);
/// Puts the methods that the sequence names first, or shuffles them all.
void ProcessImportanceSequence(ShareList& list, const ShareRules& rules);

std::vector<SharingMethod> MethodsForGallery(const ShareList& list, const ShareRules& rules);
std::vector<SharingMethod> MethodsForEffectsScreen(const ShareList& list, const ShareRules& rules);

}  // namespace tinsel
