#pragma once

#include <string>

#include "platform/core/geometry.h"

namespace tinsel {

/// The on-screen keyboard: opened with a text, and read every frame. The host shows it and feeds it.
class Keyboard {
 public:
  enum class Status { Closed, Visible, Done, Canceled };

  static void Open(std::string text);
  /// Takes it away with the given outcome, if it is visible.
  static void Close(Status outcome = Status::Closed);

  static Status GetStatus();
  static bool IsVisible() { return GetStatus() == Status::Visible; }

  /// UTF-8; it stays readable after the keyboard has closed.
  static const std::string& Text();
  static void SetText(std::string text);

  /// The part of the screen that it covers, in pixels from the bottom left: empty while it is not visible.
  static Rect Covered();
  /// For the host, whenever what it shows moves.
  static void SetCovered(Rect area);
};

}  // namespace tinsel
