#pragma once

namespace tinsel {

/// Adds the desktop's on-screen keyboard to the run: a slim strip with the typed text and a Done button.
void ShowKeyboardWhenOpen();

}  // namespace tinsel
