#pragma once

#include <initializer_list>

#include "platform/gfx/texture.h"

namespace tinsel {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A texture of these colours, in rows of `width` from the bottom.
inline TexturePtr TextureOf(int width, std::initializer_list<Color> colors, Sampling sampling = {}) {
  Bitmap bitmap = Bitmap::Filled(width, int(colors.size()) / width, TextureFormat::RGBA32);
  for (int i = 0; const Color color : colors) {
    bitmap.Set(i % width, i / width, color.ToColor32());
    ++i;
  }
  return Texture::Create(std::move(bitmap), sampling);
}

}  // namespace tinsel
