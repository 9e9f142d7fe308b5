#pragma once

#include "platform/core/geometry.h"

namespace tinsel {

// Programs of our own for copying and reducing textures. They stay cheap to make, where the driver's own copies and
// reductions take a software renderer far longer the first time in a process.

/// Covers `extent` pixels of the bound framebuffer, from `corner` on, with the level that the texture reads from, as
/// its filters have it and without blending.
void CoverWithTexture(unsigned texture, Vec2i corner, Vec2i extent);

/// Covers the bound framebuffer, of `extent` pixels, with the reduced copy of the texture's base level: each pixel the
/// mean of the texels that its footprint covers, in shares where it covers them in part. The base level must be the
/// only one that the texture reads.
void ReduceTexture(unsigned texture, Vec2i extent);

/// Puts back, when it goes, what the two above change of the context besides the texture bound for changes: the
/// framebuffer drawn into, the program, the viewport, the tests and the colours written.
class KeptDrawState {
 public:
  KeptDrawState();
  KeptDrawState(const KeptDrawState&) = delete;
  ~KeptDrawState();

 private:
  int framebuffer = 0, program = 0, unit = 0;
  int viewport[4]{};
  bool scissor = false, blend = false, stencil = false;
  unsigned char colorMask[4]{};
};

}  // namespace tinsel
