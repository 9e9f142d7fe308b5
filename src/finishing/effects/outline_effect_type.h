#pragma once

#include <array>
#include <string_view>

namespace tinsel {

/// How the line art is drawn. The numbers are stored in saved work; `NONE` marks a change of colour alone.
enum class OutlineEffectType { NONE = 0, DEFAULT = 1, FAT = 2, SHADOW = 3, BLUR = 4 };

/// The style that a stored number shows as: `DEFAULT` for one that is no style.
inline OutlineEffectType OutlineStyleOf(int stored) {
  using enum OutlineEffectType;
  const auto style = static_cast<OutlineEffectType>(stored);
  return style > DEFAULT && style <= BLUR ? style : DEFAULT;
}

inline std::string_view NameOf(OutlineEffectType style) {
  static constexpr std::array kNames{"NONE", "DEFAULT", "FAT", "SHADOW", "BLUR"};
  return kNames.at(static_cast<int>(style));
}

}  // namespace tinsel
