#pragma once

#include "creator/master_mandala_drawer.h"

namespace tinsel {

/// A straight line from where the finger came down; both ends snap to earlier strokes.
class StraightLineMandalaDrawer : public MasterMandalaDrawer {
 public:
  StraightLineMandalaDrawer() : MasterMandalaDrawer("StraightLineMandalaLine") {}

 private:
  bool Follow(Vec2 point) override;
  void Complete() override;
};

/// A closed outline that the finger stretches out from its middle: points at even angles on an ellipse, so that few of
/// them give a diamond or a triangle. A middle near the centre of the canvas moves onto it.
class EllipseMandalaDrawer : public MasterMandalaDrawer {
 public:
  struct Shape {
    const char* baseName;
    int pointCount;          ///< The last repeats the first.
    float xFactor, yFactor;  ///< The radii, as multiples of the finger's distance from the middle.
  };
  static constexpr Shape kEllipse{"EllipseMandalaLine", 80, 1, 1};
  static constexpr Shape kDiamond{"DiamondMandalaLine", 5, 1, 1};
  static constexpr Shape kTriangle{"TriangleMandalaLine", 4, 1.2f, 2};

  explicit EllipseMandalaDrawer(const Shape& shape) : MasterMandalaDrawer(shape.baseName), shape(shape) {}

  void DrawBegin(Vec2 touchPosition, int sortingOrder) override;

 private:
  bool Follow(Vec2 point) override;
  void Complete() override;

  Shape shape;
};

/// Leaves a single coloured dot at every move. The tools panel does not offer it.
class PointMandalaDrawer : public MasterMandalaDrawer {
 public:
  PointMandalaDrawer(std::string baseName, Color curColor)
      : MasterMandalaDrawer(std::move(baseName)), curColor(curColor) {}

  void ChangeNumberOfSegments(int) override {}
  void DrawMove(Vec2 touchPosition) override;
  void DrawEnd() override {}

 private:
  bool Follow(Vec2) override { return false; }
  void Complete() override {}

  Color curColor;
};

}  // namespace tinsel
