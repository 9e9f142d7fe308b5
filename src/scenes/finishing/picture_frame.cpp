/*
 * Builds the frame that lies around a finished picture, and the wall behind it. The frame is made
 * of four mirrored quarters, whose pieces are handed to a PictureFrameView together with the
 * pictures and margin of each style. The wall is a graphic that reads the picture's place again on
 * each draw, so it needs no call when the picture moves. Both take the frame's width from
 * PictureFrameView, which keeps the shadow in line with the frame.
 */
#include "scenes/finishing/picture_frame.h"

#include <fmt/format.h>

#include "finishing/picture_frame_view.h"
#include "platform/gfx/sprite.h"
#include "platform/ui/box_painter.h"
#include "platform/ui/canvas.h"
#include "scenes/draw_order.h"
#include "scenes/widgets.h"

namespace tinsel {
namespace {

/// The pictures show the top left quarter of a frame; the other three are its mirror images.
void AddQuarter(Node root, PictureFrameView& view, Vec2 corner) {
  const bool isRight = corner.x == 1, isTop = corner.y == 1;
  const auto piece = [&](std::string_view name, Vec2 otherEnd) {
    // The corner piece has both ends alike and so spans a single point, while the others run from
    // the corner to the middle of an edge. For the top right corner {1, 1}, the side spans {1,
    // 0.5} to {1, 1} and the bar {0.5, 1} to {1, 1}.
    Node node = root.Child(name).Span(glm::min(corner, otherEnd), glm::max(corner, otherEnd)).Paint(kWhite);
    node.GetTransform().SetLocalScale({isRight ? -1 : 1, isTop ? 1 : -1});
    return node;
  };
  const Node joint = piece("Corner", corner);
  const Node side = piece("Side", {corner.x, 0.5f});
  const Node bar = piece("Bar", {0.5f, corner.y});

  view.corners.push_back(joint);
  view.sides.push_back(side);
  view.topsAndBottoms.push_back(bar);
  // A corner piece belongs to two edges, so it goes into one list here and into another below.
  for (Node node : {joint, side}) (isRight ? view.rightSideTransforms : view.leftSideTransforms).push_back(node);
  for (Node node : {joint, bar}) (isTop ? view.topSideTransforms : view.bottomSideTransforms).push_back(node);
}

/// Drawn over the drawing, whose paper is only the camera's white, and so with a hole that follows it.
class Wall : public Graphic {
 public:
  explicit Wall(Ref<Transform> picture) : picture(std::move(picture)) {}

  void Draw(Batch& batch, const DrawState& state) override {
    const Rect all = state.rect, hole = state.toWorld.Inverse().Bounds(picture->WorldRect());
    // Two strips take the full width, and two fill the gaps beside the hole, so none overlap. In a
    // wall of 100 by 100 with a hole from {20, 30} to {80, 70}, they measure 100 by 30 twice and
    // 20 by 40 twice.
    for (const Rect& strip :
         {Rect::Between(all.Min(), {all.Max().x, hole.y}), Rect::Between({all.x, hole.Max().y}, all.Max()),
          Rect::Between({all.x, hole.y}, {hole.x, hole.Max().y}),
          Rect::Between({hole.Max().x, hole.y}, {all.Max().x, hole.Max().y})}) {
      if (!strip.IsEmpty()) DrawPlainBox(batch, state, {}, {.rect = strip, .top = GetColor(), .bottom = GetColor()});
    }

    const BoxShadow& shadow = theme::kDeepShadow;
    // The margin is a share of the picture's size on each axis. At 10 percent, a picture of 400 by
    // 300 gets 40 and 30, and so a frame of 480 by 360.
    const Vec2 margin = hole.Size() * PictureFrameView::PercentOutsideCanvas() / 100.f;
    const Rect frame = Rect::Between(hole.Min() - margin, hole.Max() + margin);
    const Rect cast = Rect::Between(frame.Min() + shadow.offset, frame.Max() + shadow.offset);
    DrawBox(batch, state, {nullptr, BoxMaterial(false)},
            {.rect = cast, .blur = shadow.blur, .top = shadow.color, .bottom = shadow.color, .hidden = frame});
  }

 private:
  Ref<Transform> picture;
};

}  // namespace

void BuildPictureFrame(Node root) {
  root.Object().SetName("PictureFrame");
  root.Fill().Layer("PostEffectsFrame").OwnCanvas(order::kPictureFrame, "Frame");

  auto& view = root.Add<PictureFrameView>();
  view.canvasContainer = root;
  for (const float margin : PictureFrameView::kStyleMargins) {
    // The folder's number is the count of styles added so far, so the order of kStyleMargins has
    // to match the numbering of the folders.
    const std::string folder = fmt::format("Frames/{}/", view.styles.size());
    view.styles.push_back({folder + "corner", folder + "side", folder + "top", margin});
  }
  for (Vec2 corner : {at::kTopLeft, at::kTopRight, at::kBottomLeft, at::kBottomRight}) AddQuarter(root, view, corner);
}

void BuildWall(Node parent, Ref<Transform> picture) {
  parent.Child("Wall").Fill().OwnCanvas(order::kWall, "Frame").Add<Wall>(std::move(picture)).SetColor(theme::kPine);
}

}  // namespace tinsel
