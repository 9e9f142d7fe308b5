#pragma once

namespace tinsel {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

/// When the reduced copies of a texture are used. They are made only once they are needed.
enum class Mipmaps {
  Never,
  WhenShrunk,  ///< One level for a whole quad or blit that shows the texture clearly smaller than it is. Cheap.
  Always,      ///< Chosen and blended for every pixel, in any texture of a material. Slow without a GPU.
};

/// How a texture is read when it is drawn.
struct Sampling {
  FilterMode filter = FilterMode::Bilinear;
  WrapMode wrap = WrapMode::Clamp;
  Mipmaps mipmaps = Mipmaps::WhenShrunk;

  bool operator==(const Sampling&) const = default;
};

}  // namespace tinsel
