#pragma once

#include <functional>

#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"
#include "support/process.h"
#include "support/temporary_folder.h"

namespace tinsel {

/// Asks again and again, in real time, until `condition` holds; false when it has not within a minute.
bool Eventually(const std::function<bool()>& condition);

/// An X server in memory, for the app's real window, with a mouse and a keyboard. Places are fractions of the window,
/// from its bottom left.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  /// "DISPLAY=:N", for env.
  const std::string& Variable() const { return variable; }

  /// Waits for the app's window, and gives it the focus.
  void FindWindow();
  void Click(Vec2 place);
  /// Turns the wheel there by so many notches, away from the user when positive.
  void Wheel(Vec2 place, int notches);
  /// Such as "Escape".
  void PressKey(const std::string& key) { Xdotool({"key", key}); }
  /// Gives the focus to whichever window of the app is shown, if one is, and presses the key. The focus of a window
  /// that has gone falls back to none.
  void PressKeyInWindow(const std::string& key);
  void Type(const std::string& text) { Xdotool({"type", text}); }
  /// What the window shows.
  Bitmap Look() const;

 private:
  std::string Xdotool(std::vector<std::string> arguments);

  TemporaryFolder folder;
  Process server;
  std::string variable;
  Vec2i corner, size;  ///< Of the window, from the top left of the display.
};

}  // namespace tinsel
