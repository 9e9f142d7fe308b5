#pragma once

#include <map>
#include <string>
#include <vector>

#include "canvas/i_drawer.h"
#include "canvas/touch_arbiter.h"
#include "canvas/undo_stack_object.h"
#include "foundation/singleton.h"
#include "platform/core/color.h"
#include "platform/core/event.h"

namespace tinsel {

class FillDrawer;
class LineDrawer;
class StampDrawer;
class TextDrawer;

/// `erase` is the mode of the mandala creator's tools.
enum class DrawingModes { line, stamp, fill, erase, text };

/// The front of the canvas: the tools and which is active, the colour, undo, and whether there is work to save.
class DrawerMain : public Singleton<DrawerMain> {
 public:
  /// At every assignment of the mode, before the tool changes.
  static inline StaticEvent<DrawingModes> OnDrawingModeChange;
  /// Last in every switch of tools.
  static inline StaticEvent<> OnChangeDrawingTool;
  /// The colour changed, or the line tool was selected.
  static inline StaticEvent<> OnColorChange;
  static inline StaticEvent<> OnDrawInputEnabled;
  /// The first frame of a pinch, of a pan, and of any other touch of the canvas.
  static inline StaticEvent<> OnMultiFingerInputStarted, OnSingleFingerDragStarted, OnDrawingStarted;
  /// The finger of the line tool, the fill tool or a creator tool lifted.
  static inline StaticEvent<> OnFingerUpAfterDrawing;
  /// Before every undo, and after every push.
  static inline StaticEvent<> OnUndoDrawingAction, OnAddToUndoStack;
  static inline StaticEvent<> OnClearColoringPage;
  /// In the frame after the drawing was changed by a push on the undo stack, an undo or a clear that the user asked
  /// for: what it shows has settled then, also when an object is hidden after its push.
  static inline StaticEvent<> OnDrawingSettled;

  /// Whether the first thing under the pointer is on the layer "UI".
  static bool RaycastGameUI();

  Ref<LineDrawer> lineDrawHandle;
  Ref<StampDrawer> stampDrawHandle;
  Ref<FillDrawer> fillDrawHandle;
  Ref<TextDrawer> textDrawHandle;
  /// The picture of saved or flattened work, which every clear hides.
  Ref<SceneObject> loadedDrawing;

  /// While set, a touch with the fill tool picks a colour and neither fills nor pans.
  bool EyeDropperEnabledByButton = false;

  /// These do nothing unless `on`, so that toggles can be bound to them.
  void ChangeDrawingModeToLine(bool on);
  void ChangeDrawingModeToFill(bool on);
  void ChangeDrawingModeToStamp(bool on);
  void ChangeDrawingModeToText(bool on);
  void ChangeDrawingModeToMandalaCreator(bool on);
  DrawingModes ActiveDrawingMode() const { return activeDrawingMode; }
  IDrawer& ActiveDrawer() const { return *activeDrawer; }
  IDrawer& drawerText() const;

  Color CurColor() const { return curColor; }
  /// Does nothing for the colour that it already has.
  void ChangeCurColor(Color newColor);
  /// Takes the colour of the object's image, and announces it even if it is the same.
  void ChangeCurColor(const SceneObject& colorButton);

  bool DrawingEnabled() const { return drawingEnabled; }
  void SetDrawingEnabled(bool on);

  /// The canvas holds no work of the user, not even a stroke that is still being drawn.
  bool BoolCanvasClear() const { return boolCanvasClear && !arbiter.HasOpenStroke(); }
  void SetBoolCanvasClear(bool clear) { boolCanvasClear = clear; }
  /// The drawing changed since it was last saved or cleared, also by a stroke or a text or stamp that is still being
  /// changed; selecting one is no change.
  bool BoolSaveNecessary() const;
  void SetBoolSaveNecessary(bool necessary) { boolSaveNecessary = necessary; }
  /// Whether the canvas shows something of the user's: a fill, a line, a stamp or a text that can be told from the
  /// white page, or a picture of saved work that holds any. An eraser's touch shows nothing, whatever it left to undo.
  bool HoldsUsersWork() const;
  /// The user added something: the canvas is not clear and needs saving.
  void MarkDrawnOn();
  /// The drawing as it stands goes to disk: no save is needed now, but from here on every undo calls for one.
  void MarkSaved();

  /// The next sorting order of each sorting layer.
  std::map<std::string, int>& SortingOrder() { return sortingOrder; }

  /// With `performColoringCombiner`, old entries may then be flattened into the background.
  void addToUndoStack(UndoStackObject action, bool performColoringCombiner = true);
  void UndoLastDraw();
  /// Takes the newest entries off unseen: they are those of a stroke that came to nothing.
  void WithdrawFromUndoStack(int count);
  /// The oldest entry first.
  std::vector<UndoStackObject>& UndoStack() { return undoStack; }
  /// How many entries have ever been pushed; the stack itself shrinks when old entries are flattened.
  std::size_t UndoPushes() const { return undoPushes; }

  void ClearCanvas();
  /// Asks the user, unless the canvas is clear already.
  void askClear();
  void BtnConfirmedClearTheCanvas();

  void SetVisibilityOfFillObjects(bool isVisible);
  void SetVisibilityOfLines(bool isVisible);

  /// Ends the edit mode of the selected stamp and text.
  static void DeselectStampAndText();
  /// A finger holds a cell of the stamp library, or of the fonts: dragging it onto the canvas makes a new object.
  void SetStampMotherTouched(bool touched) { arbiter.stampMotherTouched = touched; }
  void SetTextMotherTouched(bool touched) { arbiter.textMotherTouched = touched; }
  /// The finger has moved far enough to draw, or has dragged a stamp or text in.
  bool BoolDrawing() const { return arbiter.BoolDrawing(); }
  float MinimumDragDistance() const { return arbiter.MinimumDragDistance(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetActiveDrawingMode(DrawingModes mode);
  void Select(DrawingModes mode, IDrawer& tool);
  void ApplyColor(Color color);
  void ClearObjects();
  void SettleFlagsAfterUndo(bool changedSomething);

  IDrawer* activeDrawer = nullptr;
  DrawingModes activeDrawingMode = DrawingModes::line;
  Color curColor = kWhite;
  bool drawingEnabled = false;
  bool boolCanvasClear = true;
  bool boolSaveNecessary = false;
  std::map<std::string, int> sortingOrder;
  std::vector<UndoStackObject> undoStack;
  std::size_t undoPushes = 0;
  bool isSettling = false;  ///< The drawing changed since the last frame.
  TouchArbiter arbiter{*this};
};

}  // namespace tinsel
