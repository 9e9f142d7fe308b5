#pragma once

#include <string_view>

#include "scenes/widgets.h"
#include "screens/popup_type.h"

namespace tinsel {

class PopupScreen;
struct MainScene;

/// What stands at the top of a popup. Each part may be left out.
struct Heading {
  Icon icon = Icon::None;
  theme::Tone tone = theme::kGo;
  std::string_view titleTerm = {};
  std::string_view textTerm = {};
};

/// A hidden card on a dimmed screen, with the parts "Emblem", "Title" and "Text" as far as `heading` has them.
PopupParts Dialog(Node parent, std::string_view name, const Heading& heading);

/// A dialog with a close button that the `PopupManager` opens as `type`.
PopupParts ManagedPopup(const MainScene& scene, PopupType type, const Heading& heading);

/// The same for one that may be chosen at a promotion moment.
PopupParts PromoPopup(const MainScene& scene, PopupType type, const Heading& heading);

/// Makes `button` close the popup.
Node Closes(Node button, PopupType type);

struct YesNoButtons {
  Node yes, no;
};

/// A row with the buttons "No" and "Yes".
YesNoButtons YesNo(Node card, Icon yesIcon = Icon::Check, theme::Tone yesTone = theme::kGo);

/// An empty column named "Content".
Node ContentColumn(Node card);

}  // namespace tinsel
