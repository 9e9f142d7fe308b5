#pragma once

#include "platform/core/geometry.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

/// Replaces the picture of `target` by that of `source`, stretched over it and drawn through `material` if there is
/// one. The target keeps its size and format, and may be the source. No source is white. Nothing is read back.
/// `toSource` maps texture coordinates of the target to those of the source.
void Blit(const TexturePtr& source, const TexturePtr& target, const MaterialPtr& material = nullptr,
          const Affine& toSource = {});

}  // namespace tinsel
