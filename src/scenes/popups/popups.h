#pragma once

#include "scenes/node.h"
#include "screens/popup_type.h"

namespace tinsel {

struct MainScene;

/// Adds the `PopupManager` with every popup and the wait panel, and the `PopupController` with its two panels.
void BuildPopups(MainScene& scene);

/// The empty column in a popup whose contents are another builder's: `OtherApps`, `ShareDrawing`, `ShareFromGallery`,
/// `SelectSavedOrNew` and `ColorPicker`. It is inactive while the popup is closed.
Node PopupContent(const MainScene& scene, PopupType type);

/// The same in the `PopupController`'s colour-picker panel.
Node ColorPickerPanelContent(const MainScene& scene);

}  // namespace tinsel
