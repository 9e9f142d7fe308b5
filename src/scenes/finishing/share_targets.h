#pragma once

#include "finishing/sharing/share_buttons.h"
#include "scenes/node.h"

namespace tinsel {

/// A row for `ShareTarget`s.
Node ShareTargetRow(Node column);
/// A disc with a plain icon over the target's name. The object is named "Share" and the method.
Node ShareTarget(Node row, SharingMethod method);
/// The pill "ShareGeneral", with the two icons "OldIcon" and "NewIcon", of which the second shows.
Node GeneralShareButton(Node column);

/// A row with every target, and the general button under it; all are hidden.
ShareButtons AllShareTargets(Node column);

}  // namespace tinsel
