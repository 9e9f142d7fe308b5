/*
 * Switches between the drawing tools, hands them the current colour, and keeps the undo stack with
 * two flags: whether the canvas is clear and whether it needs saving. Tool buttons end in Select,
 * which closes an open stroke before the new tool becomes active. A push, an undo or a confirmed
 * clear sets isSettling, and a following Update turns that into one OnDrawingSettled. The tool
 * handles must be set before Awake, which gives them their sorting layers; Start then starts the
 * tools.
 */
#include "canvas/drawer_main.h"

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/coloring_combiner.h"
#include "canvas/current_drawing_model.h"
#include "canvas/fill_drawer.h"
#include "canvas/line_drawer.h"
#include "creator/mandala_creator.h"
#include "library/coloring_page_model.h"
#include "library/save_load.h"
#include "overlays/stamp_drawer.h"
#include "overlays/stamp_manager.h"
#include "overlays/stamp_object.h"
#include "overlays/text_drawer.h"
#include "overlays/text_manager.h"
#include "overlays/text_object.h"
#include "platform/scene/input.h"
#include "platform/ui/image.h"
#include "platform/ui/raycast.h"
#include "screens/input_key_manager.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "screens/zoom_controller.h"

namespace tinsel {
namespace {

constexpr char kDrawingLayer[] = "Background";
constexpr char kStampLayer[] = "Stamps";
constexpr char kTextLayer[] = "Text";

void DeselectStamp() { StampManager::Instance()->DeactivateStampEditMode(false, true); }
void DeselectText() { TextManager::Instance()->DeactivateTextEditMode(false, true); }

/// A deleted one is hidden, and kept for undo.
bool HoldsStampOrText() {
  return std::ranges::any_of(CanvasBackground::Instance()->textAndStampContainer->Children(),
                             [](const Transform* child) {
                               const SceneObject& object = child->Object();
                               return object.ActiveSelf() && !object.IsBeingDestroyed() &&
                                      (object.Get<StampObject>() || object.Get<TextObject>());
                             });
}

void ShowFillSettings(bool visible) {
  using enum InputKeyManager::Buttons;
  InputKeyManager::Instance()->UserPressedButton(visible ? FillSettingsSetVisible : FillSettingsSetInVisible);
}

}  // namespace

// The line tool becomes active here already, so ActiveDrawer has something to return before any
// button is pressed. Lines and fills share one sorting layer, while stamps and texts have their
// own.
void DrawerMain::Awake() {
  lineDrawHandle->SetSortingLayer(kDrawingLayer);
  stampDrawHandle->SetSortingLayer(kStampLayer);
  fillDrawHandle->SetSortingLayer(kDrawingLayer);
  textDrawHandle->SetSortingLayer(kTextLayer);
  activeDrawer = lineDrawHandle.Get();
}

void DrawerMain::Start() {
  // Sets the mode and raises its event only; the line tool's ActivateDrawer is not called, as it
  // would be through Select.
  SetActiveDrawingMode(DrawingModes::line);
  arbiter.Start();
  fillDrawHandle->AppStart();
  stampDrawHandle->AppStart();
  lineDrawHandle->AppStart();
  textDrawHandle->AppStart();

  WindowManager::OnAfterScreenChangeAnimation.Add(this, [this](ScreenName from, ScreenName to) {
    // Coming from post-processing keeps the canvas, whatever screen follows.
    if (from == ScreenName::PostProcessing || !IsBackFromDrawing(from, to)) return;
    Log::Info("OnAfterScreenchange try to clear the canvas...");
    // While a save is running, the canvas is left as it is.
    if (!SaveLoad::Instance()->BusySaving()) ClearCanvas();
  });
}

void DrawerMain::Update() {
  arbiter.Update();
  // The flag is reset before the event is raised, so a change made by a listener sets it again and
  // is announced in the next frame.
  if (std::exchange(isSettling, false)) OnDrawingSettled();
}

bool DrawerMain::RaycastGameUI() {
  const SceneObject* hit = RaycastTop(Input::PointerPosition());
  return hit && hit->IsOnLayer("UI");
}

void DrawerMain::DeselectStampAndText() {
  DeselectStamp();
  DeselectText();
}

IDrawer& DrawerMain::drawerText() const { return *textDrawHandle; }

// The mode is stored before the event, so a listener that asks for ActiveDrawingMode gets the new
// one. In a switch through Select, ActiveDrawer still gives the old tool at that moment.
void DrawerMain::SetActiveDrawingMode(DrawingModes mode) {
  activeDrawingMode = mode;
  OnDrawingModeChange(mode);
}

void DrawerMain::Select(DrawingModes mode, IDrawer& tool) {
  // A second finger can press a tool's button in the middle of a stroke.
  arbiter.FinishOpenStroke();
  SetActiveDrawingMode(mode);
  activeDrawer = &tool;
  tool.ActivateDrawer();
}

void DrawerMain::ChangeDrawingModeToLine(bool on) {
  if (!on) return;
  DeselectText();
  DeselectStamp();
  Select(DrawingModes::line, *lineDrawHandle);
  OnColorChange();
  ShowFillSettings(false);
  OnChangeDrawingTool();
}

void DrawerMain::ChangeDrawingModeToFill(bool on) {
  if (!on) return;
  DeselectStampAndText();
  Select(DrawingModes::fill, *fillDrawHandle);
  ShowFillSettings(true);
  OnChangeDrawingTool();
}

// Only a text is deselected: a selected stamp belongs to this tool and stays in edit mode.
void DrawerMain::ChangeDrawingModeToStamp(bool on) {
  if (!on) return;
  DeselectText();
  Select(DrawingModes::stamp, *stampDrawHandle);
  OnChangeDrawingTool();
}

void DrawerMain::ChangeDrawingModeToText(bool on) {
  if (!on) return;
  DeselectStamp();
  Select(DrawingModes::text, *textDrawHandle);
  ShowFillSettings(false);
  OnChangeDrawingTool();
}

// Being switched off and having no active creator tool both end in a null tool, which leaves the
// current tool in place.
void DrawerMain::ChangeDrawingModeToMandalaCreator(bool on) {
  IDrawer* tool = on ? MandalaCreator::Instance()->ActiveCreatorDrawingTool() : nullptr;
  if (!tool) return;
  Select(DrawingModes::erase, *tool);
  OnChangeDrawingTool();
}

void DrawerMain::ChangeCurColor(Color newColor) {
  if (newColor != curColor) ApplyColor(newColor);
}

// An object without an image changes nothing.
void DrawerMain::ChangeCurColor(const SceneObject& colorButton) {
  if (const Image* image = colorButton.Get<Image>()) ApplyColor(image->GetColor());
}

// The colour is stored first, so that the active tool and the listeners can read the new one from
// CurColor.
void DrawerMain::ApplyColor(Color color) {
  curColor = color;
  if (activeDrawer) activeDrawer->ChangeColor();
  OnColorChange();
}

void DrawerMain::SetDrawingEnabled(bool on) {
  drawingEnabled = on;
  if (on) OnDrawInputEnabled();
}

void DrawerMain::SetVisibilityOfFillObjects(bool isVisible) { fillDrawHandle->SetVisibility(isVisible); }

void DrawerMain::SetVisibilityOfLines(bool isVisible) { lineDrawHandle->SetVisibility(isVisible); }

// Asks the things on the canvas themselves and not boolCanvasClear, which is also false after a
// touch that left nothing to see.
bool DrawerMain::HoldsUsersWork() const {
  return CanvasBackground::Instance()->ShowsColouredBackground() || fillDrawHandle->HoldsPainting() ||
         lineDrawHandle->HoldsStroke() || HoldsStampOrText();
}

bool DrawerMain::BoolSaveNecessary() const {
  const auto changed = [](const PlacedObject* selected) { return selected && selected->HasChanged(); };
  // Either manager may not exist, which counts as nothing changed.
  const auto stamps = StampManager::Existing();
  const auto texts = TextManager::Existing();
  return boolSaveNecessary || arbiter.HasOpenStroke() || (stamps && changed(stamps->StampInEditMode())) ||
         (texts && changed(texts->TextInEditMode()));
}

void DrawerMain::MarkDrawnOn() {
  boolCanvasClear = false;
  boolSaveNecessary = true;
}

void DrawerMain::MarkSaved() {
  boolSaveNecessary = false;
  // SettleFlagsAfterUndo reads this mark: after a save, even an undo back to an empty stack leaves
  // the files out of date.
  if (const auto& drawing = Coloring::CurrentDrawing()) drawing->SavedSinceOpened = true;
}

// Leaves boolCanvasClear and boolSaveNecessary alone; a tool that adds something reports that
// through MarkDrawnOn.
void DrawerMain::addToUndoStack(UndoStackObject action, bool performColoringCombiner) {
  Log::Info("Undo: Add to undo");
  undoStack.push_back(std::move(action));
  ++undoPushes;
  isSettling = true;
  OnAddToUndoStack();
  // Comes last because flattening shortens the stack from its old end; listeners of the push still
  // find the older entries there.
  if (performColoringCombiner) ColoringCombiner::Instance()->PersistImageExceptLastUndoSteps();
}

void DrawerMain::UndoLastDraw() {
  // A stroke still under the finger is finished first, so that the undo doesn't run in the middle
  // of it.
  arbiter.FinishOpenStroke();
  OnUndoDrawingAction();
  isSettling = true;
  DeselectStampAndText();
  if (undoStack.empty()) return SettleFlagsAfterUndo(false);

  // One press takes back a whole stroke, with its mirrored half and every part of it.
  for (bool joinsEntryBelow = true; joinsEntryBelow && !undoStack.empty();) {
    // The entry leaves the stack before it is undone. With A, B and C on the stack, where B and C
    // join the entry below, one press undoes C, then B, then A, and stops there because A doesn't
    // join.
    const UndoStackObject entry = std::move(undoStack.back());
    undoStack.pop_back();
    entry.Undo();
    joinsEntryBelow = entry.joinsEntryBelow;
  }
  SettleFlagsAfterUndo(true);
  if (undoStack.empty()) MandalaCreator::Instance()->SetOkButtonStatus(false);
}

// A count above the stack's size takes everything: 5 from a stack of 3 removes 3. The entries are
// dropped without calling Undo and without any event.
void DrawerMain::WithdrawFromUndoStack(int count) {
  undoStack.erase(undoStack.end() - std::min<std::ptrdiff_t>(count, std::ssize(undoStack)), undoStack.end());
}

// Decides the flags by where the undo has led: a drawing saved since it was opened, one with work
// left, reopened work, or a canvas that is empty again.
void DrawerMain::SettleFlagsAfterUndo(bool changedSomething) {
  const auto& drawing = Coloring::CurrentDrawing();
  if (drawing && drawing->SavedSinceOpened) {
    // What was undone is still in the saved files.
    boolSaveNecessary |= changedSomething;
    return;
  }
  // Entries that remain, or older ones already flattened into the background, are still work on
  // the canvas, so both flags keep their values.
  if (!undoStack.empty() || ColoringCombiner::IsColoringCombined()) return;

  const ColoringPagePtr page = Coloring::CurrentPage();
  if (page && page->IsSavedDrawing()) {
    // Reopened work is back to what its files hold, which is not an empty canvas.
    if (changedSomething) boolSaveNecessary = false;
    return;
  }
  if (!changedSomething) Log::Info("UndoStack boolSaveNecessary = false");
  boolCanvasClear = true;
  boolSaveNecessary = false;
}

void DrawerMain::ClearCanvas() {
  Log::Info("DrawerMain: Clear Canvas");
  // A save that waits behind its panel would picture the empty canvas.
  SaveLoad::Instance()->FinishWaitingSave();
  ClearObjects();
  loadedDrawing->SetActive(false);
  StampManager::Instance()->ResetStampSpawnGrid();
  // Raised last, so that listeners find the canvas already empty.
  OnClearColoringPage();
}

void DrawerMain::ClearObjects() {
  // Cancelled and not finished, as the stroke would be cleared at once anyway.
  arbiter.CancelOpenStroke();
  fillDrawHandle->ClearObjects();
  lineDrawHandle->ClearObjects();
  stampDrawHandle->ClearObjects();
  textDrawHandle->ClearObjects();
  MandalaCreator::Instance()->ClearObjects();

  // The entries go together with the objects they were made for, so a clear can't be undone.
  // UndoPushes keeps counting.
  undoStack.clear();
  sortingOrder[kDrawingLayer] = sortingOrder[kStampLayer] = 0;
  boolCanvasClear = true;
  boolSaveNecessary = false;
}

void DrawerMain::askClear() {
  if (boolCanvasClear) return;
  DeselectStampAndText();
  PopupManager::Instance()->OpenPopup(PopupType::ClearDrawing, {}, [this] { BtnConfirmedClearTheCanvas(); });
}

void DrawerMain::BtnConfirmedClearTheCanvas() {
  Log::Info("User confirmed clearing the canvas. Here we go!");
  ClearCanvas();
  // Set here and not in ClearCanvas, so that the clear on leaving the drawing is not announced as
  // a change by the user.
  isSettling = true;
  ZoomController::Instance()->ZoomOut();

  const ColoringPagePtr page = Coloring::CurrentPage();
  // The fill data is set up again only for a page that is open on the canvas and isn't a blank
  // sheet. The creator's drawing has no page and returns here too.
  if (WindowManager::instance()->ActiveScreen() != ScreenType::canvas || !page || page->IsClearColoringPage()) return;
  fillDrawHandle->ResetFillArrays();
  fillDrawHandle->initProcessColor();
}

}  // namespace tinsel
