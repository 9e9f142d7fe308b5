#pragma once

#include <functional>
#include <string>

namespace tinsel {

/// Named sets of objects that are loaded next to each other. The roots that a scene's builder makes belong to it;
/// roots made at any other time belong to no scene and stay.
class Scenes {
 public:
  static void Register(const std::string& name, std::function<void()> build);

  /// Builds the scene and wakes its components.
  static void Load(const std::string& name);
  /// Loads it at the start of the next frame.
  static void LoadAsync(const std::string& name);
  static bool IsLoaded(const std::string& name);
  /// Destroys its objects at the end of the frame.
  static void Unload(const std::string& name);
};

}  // namespace tinsel
