#pragma once

#include "finishing/post_process_type.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace tinsel {

struct PostProcessData;

/// One choice on the effects screen. It is highlighted while the drawing's settings are its own.
class PostProcessButtonBase : public Component {
 public:
  /// (whether to scroll there, the button or null for the start of its panel, its kind)
  static inline StaticEvent<bool, SceneObject*, PostProcessType> OnPostProcessSelected;

  /// May be absent.
  Ref<SceneObject> highlightObject;

  /// Makes its setting the drawing's.
  void BtnApplyEffect();

 protected:
  explicit PostProcessButtonBase(PostProcessType type) : currentPostProcessType(type) {}

  void Awake() override;
  /// Builds the button's own record from its settings.
  virtual void Initialize() = 0;
  virtual void Apply() = 0;
  virtual bool IsSelected(const PostProcessData& overallData) const = 0;
  /// Whether it stands for having none of its kind.
  virtual bool IsNone() const { return false; }

 private:
  void HandleEffectButtonSelection(const PostProcessData& overallData, bool isFirst, bool updateScrollRect);
  void Select();
  void Deselect();
  /// Tells its panel that it is the chosen one.
  void SelectPostProcess(bool focusOnItem);

  PostProcessType currentPostProcessType;
};

}  // namespace tinsel
