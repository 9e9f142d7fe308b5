#include "canvas/line_drawer.h"

#include "canvas/drawer_main.h"
#include "platform/gfx/batch.h"
#include "platform/gfx/lines/line_renderer.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/scene/application.h"
#include "screens/zoom_controller.h"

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

/// Kept with a finished stroke: whether its pixels change the white page.
class StrokeShows : public Component {
 public:
  explicit StrokeShows(bool onWhite) : onWhite(onWhite) {}
  const bool onWhite;
};

/// Draws the lines over the white page as the canvas does, within `view` of the world at one pixel to a unit, and
/// reads back whether any pixel changed. Only a view larger than a picture can be is drawn smaller.
bool ShowOnWhiteWithin(std::span<LineRenderer* const> lines, const Rect& view) {
  const Vec2 min = glm::floor(view.Min()), max = glm::ceil(view.Max());
  const float scale = std::min(1.f, kMaxPictureSide / std::max({max.x - min.x, max.y - min.y, 1.f}));
  const Vec2i size = glm::clamp(Vec2i(glm::ceil((max - min) * scale)), 1, kMaxPictureSide);
  const TexturePtr picture = Texture::Create(size.x, size.y);
  {
    Batch batch(picture, Rect::Between(min, min + Vec2(size) / scale));
    batch.Clear(kWhite);
    for (LineRenderer* line : lines) line->Draw(batch);
  }
  return picture->ShowsOnWhite();
}

/// Whatever the colour, opacity and brush, what counts is what the stroke's pixels show.
bool PixelsShowOnWhite(SceneObject& stroke) {
  const std::vector<LineRenderer*> lines = stroke.GetAllInChildren<LineRenderer>();
  std::optional<Rect> drawn;
  for (const LineRenderer* line : lines) {
    const Rect bounds = line->WorldBounds(1);
    if (bounds.IsEmpty()) continue;
    drawn = drawn ? Rect::Between(glm::min(drawn->Min(), bounds.Min()), glm::max(drawn->Max(), bounds.Max())) : bounds;
  }
  // The canvas shows nothing of it beyond its edges.
  if (drawn) drawn = drawn->Intersection(ZoomController::Instance()->GetTransform().WorldRect());
  if (!drawn || drawn->IsEmpty()) return false;
  // Most strokes show where they begin already, which is quick to draw alone; only the others are drawn whole.
  const LineRenderer& first = *lines.front();
  const Affine& toWorld = first.GetTransform().LocalToWorld();
  const Vec2 start = toWorld * first.Points()->front();
  const float reach = std::max(first.Width() * std::sqrt(std::abs(toWorld.Determinant())), 8.f);
  const Rect begin = Rect::Between(start - reach, start + reach).Intersection(*drawn);
  return (!begin.IsEmpty() && ShowOnWhiteWithin(lines, begin)) || ShowOnWhiteWithin(lines, *drawn);
}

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
    piece->line->Draw(batch);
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
  if (piece && piece->line && !piece->erases) piece->line->SetColor(curColor);
}

bool LineDrawer::HoldsStroke() const {
  return std::ranges::any_of(parentTransform->Children(), [this](const Transform* part) {
    const SceneObject& object = part->Object();
    if (!object.ActiveSelf() || object.IsBeingDestroyed()) return false;
    if (const StrokeShows* shows = object.Get<StrokeShows>()) return shows->onWhite;
    // Until its end tells, the stroke under the finger counts, unless it erases.
    return stroke.Get() == &object && piece && !piece->erases;
  });
}

void LineDrawer::SetVisibility(bool isVisible) { parentTransform->Object().SetActive(isVisible); }

void LineDrawer::ClearObjects() {
  piece.reset();
  stroke = {};
  lineCounter = 0;
  for (Transform* line : std::vector(parentTransform->Children())) Discard(line->Object());
}

void LineDrawer::InitObject() {
  if (piece) EndPiece();
  const std::size_t brush = eraserActivated ? kEraserStyle : style;
  const float width = LineThickness();

  LineRenderer& line =
      LineRenderer::Create(fmt::format("MyLine-{}", lineCounter++), MakeLinePoints(0), width, kStyles[style].join);
  line.SetTexture(lineTextures.at(brush));
  line.SetColor(eraserActivated ? kWhite : curColor);
  line.SetMaxWeldDistance(width * strokeSettings.maxWeldDistanceAsFactorOfLineThickness);
  line.SetSortingLayer(SortingLayer());
  line.SetSortingOrder(sortingOrderStartTouch);
  // It keeps its place in the world, so its points are screen pixels at the present zoom.
  line.GetTransform().SetParent(stroke ? &stroke->GetTransform() : parentTransform.Get());
  piece = {StrokePath(pointStartTouch, width, strokeSettings), line, brush, eraserActivated};
}

void LineDrawer::DrawBegin(Vec2 touchPosition, int sortingOrder) {
  pointStartTouch = touchPosition;
  sortingOrderStartTouch = sortingOrder;
}

void LineDrawer::DrawStartLine() {
  if (!stroke) {
    SceneObject& object = SceneObject::Create(fmt::format("MyStroke-{}", lineCounter));
    object.SetTag("LineObject");
    object.GetTransform().SetParent(parentTransform.Get());
    stroke = object;
    // One entry for all its lines, so that one undo takes back the whole stroke and a flattening keeps it whole.
    DrawerMain::Instance()->addToUndoStack({object, UndoAction::CreateObject}, true);
  }
  InitObject();
}

void LineDrawer::DrawMove(Vec2 touchPosition) {
  if (piece && piece->path.IsFull()) {
    // Waiting for a real move keeps the next line from staying a dot.
    if (!piece->path.Accepts(touchPosition)) return;
    pointStartTouch = piece->path.LastPoint();
    EndPiece();
  }
  if (!piece) DrawStartLine();
  if (piece->path.Add(touchPosition)) Redraw();
}

void LineDrawer::EndPiece() {
  if (piece->path.IsDot()) Redraw();
  piece.reset();
}

void LineDrawer::DrawEnd() {
  if (!piece) DrawStartLine();
  const bool erases = piece->erases;
  EndPiece();
  // Decided once, from the pixels; the eraser's white never counts.
  if (stroke) stroke->Add<StrokeShows>(!erases && PixelsShowOnWhite(*stroke));
  stroke = {};
}

void LineDrawer::CancelCurrentDrawingAction() {
  piece.reset();
  if (!stroke) return;
  // It leaves nothing, not even an entry that an undo would take back without a change to be seen.
  DrawerMain::Instance()->WithdrawFromUndoStack(1);
  Discard(*std::exchange(stroke, {}));
}

void LineDrawer::Redraw() {
  if (!piece->line) return;
  const BrushStyle& brush = kStyles[piece->style];
  if (brush.useEndcap || piece->path.IsDot()) piece->line->SetEndCap(brush.endCap);
  const auto points = piece->path.Points();
  piece->line->Points()->assign(points.begin(), points.end());
  piece->line->Rebuild();
}

}  // namespace tinsel
