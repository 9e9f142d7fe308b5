#pragma once

#include <string>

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
};

}  // namespace tinsel
