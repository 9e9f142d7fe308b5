#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "canvas/i_drawer.h"
#include "canvas/stroke_path.h"
#include "foundation/singleton.h"
#include "platform/core/color.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

class LineRenderer;

/// The freehand tool: every stroke is an object of its own in one of eight brush styles, with an undo entry. A long
/// stroke is drawn as a row of lines under that object, which keeps the work of each move small.
class LineDrawer : public Singleton<LineDrawer>, public IDrawer {
 public:
  /// The container of the strokes.
  Ref<Transform> parentTransform;
  StrokeSettings strokeSettings;

  /// "ThickLine", "spray", "glow" (at first), "stripes", "hearts", "stars", "circles" or "slingers". Any other name
  /// keeps the style.
  void SetMaterial(std::string_view materialName);
  /// The width is a step, in thousandths of the screen's height, times a percentage.
  void SetLineThicknessPromilOffScreenHeight(int promil) { lineThicknessPromilOffScreenHeight = promil; }
  void SetLineThicknessRelativePercentage(int percentage) { lineThicknessRelativePercentage = percentage; }
  /// Of the next stroke, in screen pixels.
  float LineThickness() const;
  /// The eraser draws plain white strokes.
  bool EraserActivated() const { return eraserActivated; }
  void SetEraserActivated(bool on) { eraserActivated = on; }
  /// Whether some stroke changes a pixel of the white page, as its end read from its pixels; the eraser's never does.
  /// The stroke under the finger counts until its end.
  bool HoldsStroke() const;

  void AppStart() override;
  void InitObject() override;
  void ActivateDrawer() override { ChangeColor(); }
  void ClearObjects() override;
  void DrawBegin(Vec2 touchPosition, int sortingOrder) override;
  void DrawMove(Vec2 touchPosition) override;
  void DrawEnd() override;
  void CancelCurrentDrawingAction() override;
  void ChangeColor() override;
  void SetVisibility(bool isVisible) override;

 private:
  /// One line of the stroke in progress.
  struct Piece {
    StrokePath path;
    Ref<LineRenderer> line;
    std::size_t style;
    bool erases;
  };

  void LinePerformanceInit();
  void DrawStartLine();
  /// Leaves the newest line as it is; the stroke may go on in another.
  void EndPiece();
  void Redraw();

  std::vector<TexturePtr> lineTextures;  ///< One for each style.
  std::size_t style = 0;
  bool eraserActivated = false;
  Color curColor{0, 0, 1, 1};
  int lineThicknessPromilOffScreenHeight = 10;
  int lineThicknessRelativePercentage = 100;

  int lineCounter = 0;
  Vec2 pointStartTouch{0, 0};
  int sortingOrderStartTouch = 0;
  Ref<SceneObject> stroke;     ///< The one in progress, which holds its lines.
  std::optional<Piece> piece;  ///< Its newest line.
};

}  // namespace tinsel
