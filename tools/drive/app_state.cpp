#include "drive/app_state.h"

#include "screens/popup_screen.h"

namespace tinsel {

AppState ReadAppState() {
  AppState state;
  state.popup = NameOf(PopupScreen::CurrentlyOpenPopup());
  return state;
}

}  // namespace tinsel
