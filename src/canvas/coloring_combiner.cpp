/*
 * Flattens the oldest part of a long undo history in two steps. The first renders the oldest 75
 * entries to a texture, with the newer ones hidden. The second, once the stack holds 100, makes
 * that texture the background, drops those entries with their fills and strokes, and keeps the
 * rest. Both start from the check after a push and share the waiting texture, which undoing far
 * enough or clearing the page throws away.
 */
#include "canvas/coloring_combiner.h"

#include <map>

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "canvas/drawer_main.h"
#include "canvas/fill_area.h"
#include "library/coloring_page_model.h"
#include "library/save_load.h"
#include "platform/gfx/texture.h"
#include "screens/window_manager.h"

namespace tinsel {
namespace {

constexpr int kCaptured = ColoringCombiner::NUMBER_OF_UNDO_STEPS_FOR_GRABBING_SCREENSOT;
constexpr int kMostFalseTries = 5;
/// Long enough for the newest fill to have appeared in full.
constexpr float kSecondsBeforeCapture = 1;

fillArea* FillOf(const UndoStackObject& entry) {
  return entry.undoObject ? entry.undoObject->Get<fillArea>() : nullptr;
}

/// How many paintings each fill owes to these entries.
std::map<fillArea*, int> CountPaintings(std::span<const UndoStackObject> entries) {
  std::map<fillArea*, int> paintings;
  for (const UndoStackObject& entry : entries) {
    // A fill painted three times in these entries gets 3; entries without a fill are passed over.
    if (fillArea* fill = FillOf(entry)) ++paintings[fill];
  }
  return paintings;
}

/// For as long as it lives, the fills and strokes look as they did before these entries.
class CanvasBefore {
 public:
  explicit CanvasBefore(std::span<const UndoStackObject> entries) : paintings(CountPaintings(entries)) {
    for (const auto& [fill, count] : paintings) fill->HoldBackPaintings(count);
    for (const UndoStackObject& entry : entries) {
      // Takes just what is active now, so that the destructor doesn't show an object that was
      // hidden before.
      if (entry.action != UndoAction::CreateObject || !entry.undoObject || !entry.undoObject->ActiveSelf()) continue;
      entry.undoObject->SetActive(false);
      strokes.push_back(entry.undoObject.Get());
    }
  }
  CanvasBefore(const CanvasBefore&) = delete;
  ~CanvasBefore() {
    for (const auto& [fill, count] : paintings) fill->ShowAllPaintings();
    for (SceneObject* stroke : strokes) stroke->SetActive(true);
  }

 private:
  std::map<fillArea*, int> paintings;
  std::vector<SceneObject*> strokes;
};

}  // namespace

void ColoringCombiner::Start() {
  Coloring::OnStartNewDrawing.Add(this, [] { SetIsColoringCombined(false); });
  // A capture is of no use once what it shows has gone.
  DrawerMain::OnClearColoringPage.Add(this, [this] {
    capture.Stop();
    backgroundTexture = nullptr;
    SetIsColoringCombined(false);
  });
  DrawerMain::OnUndoDrawingAction.Add(this, [this] {
    if (std::ssize(DrawerMain::Instance()->UndoStack()) <= kCaptured) backgroundTexture = nullptr;
  });
}

void ColoringCombiner::PersistImageExceptLastUndoSteps() {
  const ColoringPagePtr page = Coloring::CurrentPage();
  // The count of failures is never set back: the sixth failed capture makes it 6, and from then on
  // nothing is captured or flattened.
  if (!page || page->IsClearColoringPage() || WindowManager::instance()->ActiveScreen() != ScreenType::canvas ||
      falseTries > kMostFalseTries) {
    return;
  }

  const int entries = std::ssize(DrawerMain::Instance()->UndoStack());
  // At exactly 75 the capture is taken afresh even if one waits, since undoing and drawing again
  // may have changed the entries it shows. Above 75 one is started only if none waits, which makes
  // up for one that failed or was dropped.
  if (!capture.IsRunning() && (entries == kCaptured || (entries > kCaptured && !backgroundTexture))) {
    backgroundTexture = nullptr;
    capture = StartRoutine(Capture());
  }
  if (entries >= NUMBER_OF_UNDO_STEPS_FOR_CLEANUP && backgroundTexture) Flatten();
}

Routine ColoringCombiner::Capture() {
  Log::Info("Combiner: grab screenshot");
  co_await Seconds{kSecondsBeforeCapture};
  // A stroke has its entry from its first point, and must be captured whole.
  while (DrawerMain::Instance()->BoolDrawing()) co_await Frames{1};
  const std::span entries(DrawerMain::Instance()->UndoStack());
  if (WindowManager::instance()->ActiveScreen() != ScreenType::canvas || std::ssize(entries) < kCaptured) co_return;

  // With 78 entries, the last 3 are hidden. Nothing may suspend while this lives: a frame could
  // show the drawing without them, and a push could leave the span dangling.
  const CanvasBefore before(entries.subspan(kCaptured));
  const Vec2i size = Coloring::CurrentDrawing()->DrawingSizeInt();
  const TexturePtr texture = Texture::Create(size.x, size.y, TextureFormat::RGB24);
  if (SaveLoad::Instance()->PersistColoringPageToTexture(*texture, false)) {
    backgroundTexture = texture;
  } else {
    ++falseTries;
  }
}

void ColoringCombiner::Flatten() {
  SetIsColoringCombined(true);
  Log::Info("Combiner: clean up");
  CanvasBackground::Instance()->SetFlattenedColoring(std::exchange(backgroundTexture, nullptr));

  DrawerMain& drawer = *DrawerMain::Instance();
  // The old entries move into a local vector, so the spans below stay valid while the stack is
  // filled again.
  const std::vector<UndoStackObject> entries = std::exchange(drawer.UndoStack(), {});

  const auto kept = std::span(entries).subspan(kCaptured);
  const std::map<fillArea*, int> keptFills = CountPaintings(kept);
  for (const auto& [fill, count] : keptFills) fill->KeepOnlyPaintings(count);
  for (const UndoStackObject& entry : kept) drawer.addToUndoStack(entry, false);

  for (const UndoStackObject& entry : std::span(entries).first(kCaptured)) {
    SceneObject* object = entry.undoObject.Get();
    if (!object || (object->Tag() != "FillObject" && object->Tag() != "LineObject")) continue;
    // A fill painted at entry 70 and again at entry 90 must live on for the newer painting; the
    // older one is in the background by now.
    if (keptFills.contains(FillOf(entry))) continue;
    object->SetActive(false);
    Destroy(*object);
  }
}

}  // namespace tinsel
