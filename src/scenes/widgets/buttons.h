#pragma once

#include "scenes/icon.h"
#include "scenes/node.h"
#include "scenes/theme.h"

// Each of these gives way under the finger. Their parts are found by name: "Icon", "Label", "Picture", "Selected".

namespace tinsel {

/// A disc with an icon, the size of a finger.
Node RoundButton(Node parent, std::string_view name, Icon icon, theme::Tone tone = theme::kLight);

/// A light round `Toggle` that turns berry while it is on.
Node RoundToggle(Node parent, std::string_view name, Icon icon);

/// A pill with a lip, an icon (or `Icon::None`) and a label (or no term). It is as wide as it is given room.
Node PillButton(Node parent, std::string_view name, Icon icon, std::string_view term,
                theme::Tone tone = theme::kAccent);

/// The pill for a screen's main action.
Node BigPillButton(Node parent, std::string_view name, Icon icon, std::string_view term,
                   theme::Tone tone = theme::kAccent);

/// A cream card with a coloured icon above its label.
Node CardButton(Node parent, std::string_view name, Icon icon, std::string_view term, Color iconColor);

/// A white card with a shadow and an empty `Image` "Picture" that keeps its proportions.
Node TileButton(Node parent, std::string_view name);

/// Makes such a tile of an existing object, such as the root of a template.
Node DressAsTile(Node tile);

/// A tile with a "Label" under its picture; the term may be left for later.
Node CaptionedTileButton(Node parent, std::string_view name, std::string_view term = {});

/// A word in a row of tabs, on a berry pill while its hidden part "Selected" is shown.
Node TabPill(Node parent, std::string_view name, std::string_view term);

/// A hidden ring "Selected" just outside `parent`, whose corners have the given radius.
Node SelectionRing(Node parent, float radius = kFullyRound, Color color = theme::kInk);

}  // namespace tinsel
