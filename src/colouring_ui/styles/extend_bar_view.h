#pragma once

#include "foundation/singleton.h"
#include "platform/core/event.h"

namespace tinsel {

/// Slides the style choices of the fill tool or the line tool up from behind the bottom bar, and back as soon as the
/// user does anything else.
class ExtendBarView : public Singleton<ExtendBarView> {
 public:
  enum class extendBarCurrentStatus { Closed, GradientSelector, LinestyleSelector };

  /// When a selector starts to open, and with `Closed` when one has gone.
  static inline StaticEvent<extendBarCurrentStatus> OnExtendBarShow;

  /// Local positions. The line-style selector is open at (0, 0).
  Vec2 GradientBoxOutPosition{0, 110};
  Vec2 hiddenPosition{0, -250};
  Ref<Transform> gradientSelector, linestyleSelector;

  /// `Closed` from the moment that a selector starts to close.
  extendBarCurrentStatus CurrentStatus() const { return currentStatus; }
  void ToggleGradientSelector() { Toggle(extendBarCurrentStatus::GradientSelector); }
  void ToggleLinestyleSelector() { Toggle(extendBarCurrentStatus::LinestyleSelector); }
  void HideAfterInterstitial();
  void HideAll();
  void HandleToolsMenuShow(bool status);

 private:
  void Start() override;
  void Toggle(extendBarCurrentStatus selector);
  Transform& PanelOf(extendBarCurrentStatus selector) const;

  extendBarCurrentStatus currentStatus = extendBarCurrentStatus::Closed;
};

}  // namespace tinsel
