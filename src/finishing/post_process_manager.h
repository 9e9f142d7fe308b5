#pragma once

#include "foundation/singleton.h"

namespace tinsel {

/// The effect settings of the finished drawing, and its final picture.
class PostProcessManager : public Singleton<PostProcessManager> {
 public:
  void InitializeData() {}
  void InitializePostProcess() {}
  void Deactivate() {}
  void SavePostProcessFinalDrawing(bool /*forceSaving*/) {}
};

}  // namespace tinsel
