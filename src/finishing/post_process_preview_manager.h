#pragma once

#include "foundation/singleton.h"

namespace tinsel {

/// Shows the preview of the effects in place of the drawing.
class PostProcessPreviewManager : public Singleton<PostProcessPreviewManager> {
 public:
  void TurnOffAllPostProcessingPreviewObjects() {}
};

}  // namespace tinsel
