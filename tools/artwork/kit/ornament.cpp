/*
 * Makes fill patterns as closures that run later, once a pen and the bounding box of the shape are
 * known. Each covers the whole box and usually more, so it relies on the caller to cut it off at
 * the outline. Zigzags and Waves share Undulating, while Dots, Stars, Hearts and Swirls pass a
 * motif of radius 100 to Repeated. Parameters are captured by value because the closure outlives
 * the call that made it.
 */
#include "artwork/kit/ornament.h"

#include <algorithm>

namespace tinsel::art {
namespace {

// Converts a least size on the page to the pen's units: at a scale of 0.5, 12 page units are 24
// here, so a stripe of width 20 grows to 24.
double AtLeast(double pageUnits, double size, const Pen& pen) { return std::max(size, pageUnits / pen.Scale()); }

// Half the diagonal, so a pattern centred on the box still covers its corners at whatever angle it
// is turned.
double Reach(Box box) { return std::hypot(box.Width(), box.Height()) / 2; }

/// Bands whose edges rise and fall every `step`.
Ornament Undulating(Colour colour, double wanted, bool smooth) {
  return [=](Pen pen, Box box) {
    const double step = AtLeast(15, wanted, pen);
    const int half = static_cast<int>(box.Width() / 2 / step) + 2;
    std::vector<Point> points;
    for (int i = -half; i <= half; ++i) points.push_back({i * step, i % 2 ? step * (smooth ? 0.4 : 0.7) : 0});
    std::vector<Point> band = (smooth ? Curve(points) : Polyline(points)).contours.front().points;
    // Adds the lower edge from right to left, so the polygon runs round the band without crossing
    // itself. The index counts down from the old size, so the points being added are not visited.
    for (size_t i = band.size(); i-- > 0;) band.push_back(band[i] + Point{0, step});
    for (double y = box.top + step / 2; y < box.bottom; y += 2 * step)
      pen.At(box.Centre().x, y).Shape(Polygon(band), colour);
  };
}

}  // namespace

Ornament Stripes(Colour colour, double width, double degrees) {
  return [=](Pen pen, Box box) {
    // The extra width makes up for stripes being counted by their middles: with w at 20 they cover
    // -10 to 10, then 30 to 50, and so on.
    const double w = AtLeast(12, width, pen), reach = Reach(box) + w;
    const int half = static_cast<int>(reach / w / 2) + 1;
    for (int i = -half; i <= half; ++i)
      pen.At(box.Centre(), 1, degrees).Shape(Rect(-reach, (2 * i - 0.5) * w, 2 * reach, w), colour);
  };
}

Ornament Ruled(double spacing, double degrees) {
  return [=](Pen pen, Box box) {
    const double gap = AtLeast(12, spacing, pen), reach = Reach(box);
    const int half = static_cast<int>(reach / gap) + 1;
    for (int i = -half; i <= half; ++i)
      pen.At(box.Centre(), 1, degrees).Line(Segment({-reach, (i + 0.5) * gap}, {reach, (i + 0.5) * gap}));
  };
}

Ornament Checks(Colour colour, double size, double degrees) {
  return [=](Pen pen, Box box) {
    const double side = AtLeast(17, size, pen);
    const int half = static_cast<int>(Reach(box) / side) + 1;
    for (int row = -half; row <= half; ++row)
      for (int column = -half; column <= half; ++column)
        if ((row + column) % 2 == 0)
          pen.At(box.Centre(), 1, degrees).Shape(Rect(column * side, row * side, side, side), colour);
  };
}

Ornament Zigzags(Colour colour, double size) { return Undulating(colour, size, false); }
Ornament Waves(Colour colour, double size) { return Undulating(colour, size, true); }

Ornament Scales(Colour colour, double size) {
  return [=](Pen pen, Box box) {
    const double width = AtLeast(24, size, pen);
    const int half = static_cast<int>(box.Width() / 2 / width) + 1;
    // Goes from the bottom row up, so each row covers the upper part of the one below and leaves
    // its lower arcs showing. The extra column on the left fills the gap that the shifted odd rows
    // would leave.
    for (int row = static_cast<int>(box.Height() / (width * 0.55)) + 1; row >= 0; --row)
      for (int i = -half - 1; i <= half; ++i)
        pen.Shape(Circle(box.Centre().x + (i + row % 2 * 0.5) * width, box.top + row * width * 0.55, width / 2),
                  colour);
  };
}

Ornament Bricks(double height) {
  return [=](Pen pen, Box box) {
    // Adjusted so that whole courses fill the box: a height of 30 in a box of 100 rounds to 3
    // courses of 33.3. The lower bound of 1 prevents a division by zero in a very low box.
    const double h = box.Height() / std::max(1.0, std::round(box.Height() / AtLeast(16, height, pen)));
    const int half = static_cast<int>(box.Width() / 4 / h) + 1;
    // The slack of 1 keeps rounding errors from adding a course on the bottom edge.
    for (int row = 0; row * h < box.Height() - 1; ++row) {
      const double y = box.top + row * h;
      pen.Line(Segment({box.left, y}, {box.right, y}));
      for (int i = -half; i <= half; ++i) {
        const double x = box.Centre().x + (2 * i + row % 2) * h;
        // Joints closer than half a course to either side are left out, as they would cut off
        // slivers too thin to colour.
        if (x > box.left + h / 2 && x < box.right - h / 2) pen.Line(Segment({x, y}, {x, y + h}));
      }
    }
  };
}

Ornament Rays(Colour colour, Point centre, int count) {
  return [=](Pen pen, Box box) {
    // A wedge ends in a straight edge that falls short of its corners, hence the generous reach.
    // Wedges and gaps are equally wide: 12 rays give 15 degrees each.
    const double reach = 2 * Reach(box) + (centre - box.Centre()).Length(), half = 90.0 / count;
    for (int i = 0; i < count; ++i)
      pen.At(centre, 1, 360.0 * i / count - 90).Shape(Polygon({{}, Polar(reach, -half), Polar(reach, half)}), colour);
  };
}

Ornament Rings(Colour colour, Point centre, double width) {
  return [=](Pen pen, Box box) {
    const double w = AtLeast(12, width, pen), reach = Reach(box) + (centre - box.Centre()).Length();
    // Leaves a bare disc of radius w, then alternates: the first ring runs from w to 2w, the next
    // from 3w to 4w.
    for (double r = w; r < reach; r += 2 * w)
      pen.Shape(Circle(centre.x, centre.y, r) + Circle(centre.x, centre.y, r + w), colour);
  };
}

Ornament Repeated(Motif motif, double spacing, double share) {
  return [=](Pen pen, Box box) {
    const double gap = AtLeast(32, spacing, pen);
    const int columns = static_cast<int>(box.Width() / 2 / gap) + 1,
              rows = static_cast<int>(box.Height() / 1.7 / gap) + 1;
    for (int row = -rows; row <= rows; ++row)
      for (int i = -columns - 1; i <= columns; ++i)
        motif(pen.At(box.Centre() + Point{i + (row & 1) * 0.5, row * 0.87} * gap, gap * share / 100));
  };
}

Ornament Dots(Colour colour, double spacing) {
  return Repeated([=](Pen pen) { pen.Shape(Circle(0, 0, 100), colour); }, spacing, 0.24);
}

Ornament Stars(Colour colour, double spacing) {
  return Repeated([=](Pen pen) { pen.Shape(StarShape(0, 0, 100), colour); }, spacing, 0.36);
}

Ornament Hearts(Colour colour, double spacing) {
  return Repeated([=](Pen pen) { pen.Shape(HeartShape(0, 0, 100), colour); }, spacing, 0.3);
}

Ornament Swirls(double spacing) {
  return Repeated([](Pen pen) { pen.Line(Spiral(0, 0, 100, 1.75)); }, spacing, 0.4);
}

Ornament Knit(Colour first, Colour second, double band) {
  return [=](Pen pen, Box box) {
    const double h = AtLeast(26, band, pen);
    const int half = static_cast<int>(box.Width() / 2 / h) + 1;
    for (int row = 0; (row + 0.6) * h < box.Height(); ++row) {
      // Scales the row to 100 units. Its middle is 1.1 bands down, so row 0 covers 0.6 to 1.6
      // bands, which is why the loop tests row + 0.6. Four rows make one repeat: zigzag, dots,
      // diamonds, dots.
      const Pen line = pen.At(box.Centre().x, box.top + (row + 1.1) * h, h / 100);
      if (row % 2 == 0) line.Shape(Rect(-100 * half - 50, -50, 200 * half + 100, 100), first);
      for (int i = -half; i <= half; ++i) {
        const Pen stitch = line.At(100 * i, 0);
        if (row % 4 == 0) stitch.Shape(Polygon("-50,50 0,-50 50,50"), second);
        if (row % 4 == 2) stitch.Shape(Polygon("-50,0 0,-50 50,0 0,50"), second);
        if (row % 2 == 1) stitch.Shape(Circle(0, 0, 26), first);
      }
    }
  };
}

Ornament Patch(Path path, Colour colour) {
  return [=](Pen pen, Box) { pen.Shape(path, colour); };
}

}  // namespace tinsel::art
