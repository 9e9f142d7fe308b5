#include "canvas/line_drawer.h"

#include "canvas/drawer_main.h"
#include "platform/gfx/batch.h"
#include "platform/gfx/lines/line_renderer.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/scene/application.h"

namespace tinsel {
namespace {

struct BrushStyle {
  const char* name;
  const char* lineTexture;
  const char* capTexture;
  const char* endCap;
  bool useEndcap;  ///< A row of motifs has ends only as a dot.
  LineJoin join;
};

constexpr BrushStyle kStyles[] = {
    {"ThickLine", "LineTextures/thickline", "LinecapTextures/thickLine", "RoundedEnd_Thick", true, LineJoin::Fill},
    {"spray", "LineTextures/spray", "LinecapTextures/spray", "RoundedEnd_spray", true, LineJoin::Weld},
    {"glow", "LineTextures/glow", "LinecapTextures/glow", "RoundedEnd_glow", true, LineJoin::Weld},
    {"stripes", "LineTextures/stripes", "LinecapTextures/stripes", "RoundedEnd_stripes", true, LineJoin::Weld},
    {"hearts", "LineTextures/hearts", "LinecapTextures/hearts", "RoundedEnd_hearts", false, LineJoin::Weld},
    {"stars", "LineTextures/stars", "LinecapTextures/stars", "RoundedEnd_stars", false, LineJoin::Weld},
    {"circles", "LineTextures/circles", "LinecapTextures/circles", "RoundedEnd_circles", false, LineJoin::Weld},
    {"slingers", "LineTextures/slingers", "LinecapTextures/slingers", "RoundedEnd_slingers", false, LineJoin::Weld},
};
constexpr std::size_t kEraserStyle = 0;

void Discard(SceneObject& object) {
  object.SetActive(false);
  Destroy(object);
}

}  // namespace

void LineDrawer::AppStart() {
  for (const BrushStyle& brush : kStyles) {
    lineTextures.push_back(LoadTexture(brush.lineTexture));
    LineRenderer::RegisterEndCap(brush.endCap, lineTextures.back(), LoadTexture(brush.capTexture));
  }
  SetMaterial("glow");
  LinePerformanceInit();
}

/// Draws a stroke that nobody sees, so that the first real one need not wait for its shader.
void LineDrawer::LinePerformanceInit() {
  constexpr int kSide = 16;
  InitObject();
  Redraw();
  {
    Batch batch(Texture::Create(kSide, kSide), {0, 0, kSide, kSide});
    stroke->line->Draw(batch);
  }
  ClearObjects();
}

void LineDrawer::SetMaterial(std::string_view materialName) {
  const auto found = std::ranges::find(kStyles, materialName, &BrushStyle::name);
  if (found != std::end(kStyles)) style = found - kStyles;
}

float LineDrawer::LineThickness() const {
  return StrokeWidth(lineThicknessPromilOffScreenHeight, lineThicknessRelativePercentage, Screen::Height());
}

void LineDrawer::ChangeColor() {
  curColor = DrawerMain::Instance()->CurColor();
  if (stroke && stroke->line && !stroke->erases) stroke->line->SetColor(curColor);
}

void LineDrawer::SetVisibility(bool isVisible) { parentTransform->Object().SetActive(isVisible); }

void LineDrawer::ClearObjects() {
  stroke.reset();
  lineCounter = 0;
  for (Transform* line : std::vector(parentTransform->Children())) Discard(line->Object());
}

void LineDrawer::InitObject() {
  if (stroke) DrawEnd();
  const std::size_t brush = eraserActivated ? kEraserStyle : style;
  const float width = LineThickness();

  LineRenderer& line =
      LineRenderer::Create(fmt::format("MyLine-{}", lineCounter++), MakeLinePoints(0), width, kStyles[style].join);
  line.SetTexture(lineTextures.at(brush));
  line.SetColor(eraserActivated ? kWhite : curColor);
  line.SetMaxWeldDistance(width * strokeSettings.maxWeldDistanceAsFactorOfLineThickness);
  line.SetSortingLayer(SortingLayer());
  line.SetSortingOrder(sortingOrderStartTouch);
  line.Object().SetTag("LineObject");
  // It keeps its place in the world, so its points are screen pixels at the present zoom.
  line.GetTransform().SetParent(parentTransform.Get());
  stroke = {StrokePath(pointStartTouch, width, strokeSettings), line, brush, eraserActivated};
}

void LineDrawer::DrawBegin(Vec2 touchPosition, int sortingOrder) {
  pointStartTouch = touchPosition;
  sortingOrderStartTouch = sortingOrder;
}

void LineDrawer::DrawStartLine() {
  InitObject();
  DrawerMain::Instance()->addToUndoStack({stroke->line->Object(), UndoAction::CreateObject}, true);
}

void LineDrawer::DrawMove(Vec2 touchPosition) {
  if (stroke && stroke->path.IsFull()) {
    // Waiting for a real move keeps the next piece from staying a dot.
    if (!stroke->path.Accepts(touchPosition)) return;
    pointStartTouch = stroke->path.LastPoint();
    DrawEnd();
  }
  if (!stroke) DrawStartLine();
  if (stroke->path.Add(touchPosition)) Redraw();
}

void LineDrawer::DrawEnd() {
  if (!stroke) DrawStartLine();
  if (stroke->path.IsDot()) Redraw();
  stroke.reset();
}

void LineDrawer::CancelCurrentDrawingAction() {
  if (stroke && stroke->line) Discard(stroke->line->Object());
  stroke.reset();
}

void LineDrawer::Redraw() {
  if (!stroke->line) return;
  const BrushStyle& brush = kStyles[stroke->style];
  if (brush.useEndcap || stroke->path.IsDot()) stroke->line->SetEndCap(brush.endCap);
  const auto points = stroke->path.Points();
  stroke->line->Points()->assign(points.begin(), points.end());
  stroke->line->Rebuild();
}

}  // namespace tinsel
