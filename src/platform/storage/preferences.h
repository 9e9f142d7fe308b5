#pragma once

#include <string>
#include <string_view>

namespace tinsel {

/// Small settings and counters by key, kept in the data folder (in memory only while none is open). A key holds one
/// value; asking for it as another type gives the fallback. Each save keeps the file that it replaces as the previous
/// copy; a file that does not read, or is too large to be the app's own, is set aside, and the values come from that
/// copy. Main thread only.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  /// A choice that the user has made, as in a popup, handed to the writer at once: the save of every second may come
  /// too late, when the app is killed a moment after the choice, and then the user would have to make it again.
  static void SetChoice(std::string_view key, int value);
  static void SetChoice(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Hands the values to the background writer if any changed, or the last write failed. It costs nothing otherwise:
  /// the host calls it every second, and before `DataFolder::WaitForWrites` at pause and quit.
  static void Save();
};

}  // namespace tinsel
