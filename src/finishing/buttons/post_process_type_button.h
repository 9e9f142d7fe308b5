#pragma once

#include "finishing/post_process_type.h"
#include "platform/scene/component.h"

namespace tinsel {

/// On a `Button`: a tab of the effects screen.
class PostProcessTypeButton : public Component {
 public:
  PostProcessType currentEffectType = PostProcessType::NONE;
  /// Shown while the tab is the chosen one.
  Ref<SceneObject> selectedLook;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void HandleType(PostProcessType type);
};

}  // namespace tinsel
