#pragma once

#include <string_view>

#include "platform/gfx/fwd.h"
#include "platform/scene/component.h"

namespace tinsel {

/// Filters the colours of a picture once.
class LutHelper : public Component {
 public:
  /// A graded copy; the picture itself when `id` names no table.
  static TexturePtr Apply(const TexturePtr& picture, std::string_view id);
};

}  // namespace tinsel
