#pragma once

#include "platform/ui/pointer.h"

namespace tinsel {

/// Opens the link of its object's label that a click falls on. The label must take touches.
class RichTextLinkOpener : public Component, public PointerListener {
 public:
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace tinsel
