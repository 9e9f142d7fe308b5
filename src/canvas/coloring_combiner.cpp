#include "canvas/coloring_combiner.h"

#include <set>

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "canvas/drawer_main.h"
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

bool Creates(UndoAction action) {
  using enum UndoAction;
  return action == CreateObject || action == CreateFloodfillObject || action == CreateStamp || action == CreateText;
}

/// Hides what the entries above the captured ones made, and answers those objects.
std::vector<Ref<SceneObject>> HideNewerObjects(const std::vector<UndoStackObject>& stack) {
  std::vector<Ref<SceneObject>> hidden;
  for (std::size_t i = kCaptured; i < stack.size(); ++i) {
    const Ref<SceneObject>& object = stack[i].undoObject;
    if (!Creates(stack[i].action) || !object || !object->ActiveSelf()) continue;
    object->SetActive(false);
    hidden.push_back(object);
  }
  return hidden;
}

}  // namespace

void ColoringCombiner::Start() {
  Coloring::OnStartNewDrawing.Add(this, [] { SetIsColoringCombined(false); });
  // A capture is of no use once what it shows has gone.
  DrawerMain::OnClearColoringPage.Add(this, [this] {
    capture.Stop();
    backgroundTexture = nullptr;
    SetIsColoringCombined(false);
  });
  // Newer recolours cannot be hidden from a capture, and one that is taken back must not return with it.
  DrawerMain::OnUndoDrawingAction.Add(this, [this] {
    const auto& stack = DrawerMain::Instance()->UndoStack();
    if (!stack.empty() && stack.back().action == UndoAction::ChangeFloodFill) backgroundTexture = nullptr;
  });
}

void ColoringCombiner::PersistImageExceptLastUndoSteps() {
  const ColoringPagePtr page = Coloring::CurrentPage();
  if (!page || page->IsClearColoringPage() || WindowManager::instance()->ActiveScreen() != ScreenType::canvas ||
      falseTries > kMostFalseTries) {
    return;
  }

  const int entries = std::ssize(DrawerMain::Instance()->UndoStack());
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
  if (WindowManager::instance()->ActiveScreen() != ScreenType::canvas) co_return;

  const auto hidden = HideNewerObjects(DrawerMain::Instance()->UndoStack());
  const Vec2i size = Coloring::CurrentDrawing()->DrawingSizeInt();
  const TexturePtr texture = Texture::Create(size.x, size.y, TextureFormat::RGB24);
  if (SaveLoad::Instance()->PersistColoringPageToTexture(*texture, false)) {
    backgroundTexture = texture;
  } else {
    ++falseTries;
  }
  for (const auto& object : hidden) object->SetActive(true);
}

void ColoringCombiner::Flatten() {
  SetIsColoringCombined(true);
  Log::Info("Combiner: clean up");
  CanvasBackground::Instance()->SetBackgroundColoringPage(std::exchange(backgroundTexture, nullptr), {0, 0}, true);

  DrawerMain& drawer = *DrawerMain::Instance();
  const std::vector<UndoStackObject> entries = std::exchange(drawer.UndoStack(), {});

  std::set<const SceneObject*> keptFills;
  for (UndoStackObject entry : std::span(entries).subspan(kCaptured)) {
    const bool isFill =
        entry.action == UndoAction::CreateFloodfillObject || entry.action == UndoAction::ChangeFloodFill;
    // The oldest entry that a fill has left now stands for its making.
    if (isFill && entry.undoObject && keptFills.insert(entry.undoObject.Get()).second) {
      entry.action = UndoAction::CreateFloodfillObject;
    }
    drawer.addToUndoStack(std::move(entry), false);
  }

  for (const UndoStackObject& entry : std::span(entries).first(kCaptured)) {
    SceneObject* object = entry.undoObject.Get();
    if (!object || keptFills.contains(object) || (object->Tag() != "FillObject" && object->Tag() != "LineObject")) {
      continue;
    }
    object->SetActive(false);
    Destroy(*object);
  }
}

}  // namespace tinsel
