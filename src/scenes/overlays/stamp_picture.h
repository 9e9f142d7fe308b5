#pragma once

#include "platform/ui/image.h"

namespace tinsel {

/// An image whose edges stay smooth when the canvas is zoomed far in on it.
class StampPicture : public Image {
 public:
  void Draw(Batch& batch, const DrawState& state) override;

 private:
  MaterialPtr MaterialForRendering(const MaterialPtr& base) override;

  bool isMagnified = false;
};

}  // namespace tinsel
