#pragma once

#include "platform/ui/image.h"

namespace tinsel {

/// An image that is drawn with a changed copy of its material.
class StencilImage : public Image {
 protected:
  MaterialPtr MaterialForRendering(const MaterialPtr& base) override;
  virtual void SetUp(Material& material) const = 0;

 private:
  MaterialPtr copied, copy;
};

/// Shows nothing, and marks where its image is not transparent as a hole in the `CutOutImage`s drawn after it.
class CutOutMask : public StencilImage {
 protected:
  void SetUp(Material& material) const override;
};

/// An image with holes where `CutOutMask`s were drawn before it.
class CutOutImage : public StencilImage {
 protected:
  void SetUp(Material& material) const override;
};

}  // namespace tinsel
