#pragma once

#include "finishing/post_process_type.h"
#include "platform/scene/component.h"

namespace tinsel {

class ScrollView;

/// Shows a tab's panel while the tab is chosen, and scrolls it to the button of the drawing's setting.
class PostProcessTypePanel : public Component {
 public:
  PostProcessType currentPostProcessType = PostProcessType::NONE;
  Ref<SceneObject> postProcessPanel;
  /// None for a panel that does not scroll.
  Ref<ScrollView> postProcessScrollRect;

 protected:
  void OnEnable() override;

 private:
  void HandleType(PostProcessType type);
  void FocusOnItem(bool focusOnItem, SceneObject* button, PostProcessType type);
};

}  // namespace tinsel
