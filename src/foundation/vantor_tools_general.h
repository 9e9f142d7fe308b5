#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

class Canvas;
class SceneObject;

/// Small helpers that belong to no one screen.
class VantorToolsGeneral {
 public:
  /// At most `difference` apart.
  static bool IsAlmostEqual(int baseInt, int toBeChecked, int difference);
  /// Less than `difference` apart.
  static bool IsWithinRange(float baseFloat, float toBeChecked, float difference);

  /// Replaces each escape of a backslash, "u" or "U" and eight hexadecimal digits by its character. Raises
  /// `std::out_of_range` for a code that is no character.
  static std::string ConvertUTFCodesInString(std::string_view text);
  static std::string RemoveUTFCodesFromString(std::string_view text);

  /// Frees the sprite's pixels at once. Whoever else holds its texture is left with one transparent pixel.
  static void DeleteSpriteFromSceneObject(const SpritePtr& sprite);
  /// Renders `sourceTexture` through `mat` into `destText`, which keeps its size.
  static void ApplyMaterialToTexture(const TexturePtr& sourceTexture, const TexturePtr& destText,
                                     const MaterialPtr& mat);

  /// Skips empty entries.
  static void SetActivationStateOfSceneObjects(const std::vector<Ref<SceneObject>>& objects, bool activationState);
  /// Raises at an empty entry.
  static void SetActivationStateOfCanvasses(const std::vector<Ref<Canvas>>& canvases, bool activationState);
};

}  // namespace tinsel
