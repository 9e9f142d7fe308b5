#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "creator/design_picture.h"
#include "creator/snap_grid.h"
#include "foundation/singleton.h"
#include "library/fwd.h"
#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/scene_object.h"

namespace tinsel {

class IDrawer;
class LineRenderer;
class MasterMandalaDrawer;

/// Lets the user design a mandala, every stroke repeated in each segment, and makes a colouring page of it.
///
/// Strokes are given in rotation space: screen pixels from the centre of the canvas, at the zoom of the moment.
class MandalaCreator : public Singleton<MandalaCreator> {
 public:
  static constexpr int kMinSegments = 1, kMaxSegments = 24;
  static constexpr char kEndCap[] = "RoundedEnd_Creator";

  /// `IsMandalaAvailableForColoring` is about to take this other value.
  static inline StaticEvent<bool> OnCreatedMandalaReadyForColoring;
  /// With the number of segments, when the slider is let go and at every switch of drawers.
  Event<int> OnChangeNumberOfSegements;

  /// One line from the centre outwards, with an `Image`.
  Template helperLineMaster;
  Ref<SceneObject> helperLinesParent;
  Color higlightedHelperlineColor, passiveHelperLineColor;
  Ref<MasterMandalaDrawer> freehandMandalaDrawer, straightLineMandalaDrawer, ellipseMandalaDrawer,
      triangleMandalaDrawer, diamondMandalaDrawer, mirroredMandalaDrawer;

  /// The width of a stroke in canvas pixels.
  float UnzoomedLineThickness() const { return unzoomedLineThickness; }
  /// How far the end of a stroke reaches for an earlier one, in canvas pixels.
  int DistanceForLineSnap() const { return distanceForLineSnap; }

  // Segments.

  int NumberOfSegments() const { return numberOfSegments; }
  /// Moves the helper lines. The drawers follow at the next `OnChangeNumberOfSegements`.
  void SetNumberOfSegments(int number);
  void SetNumberOfSegmentsFromSlider(float number);
  void SetNumberOfSegmentsFromSliderEndDrag();
  void ShowHelperLines(bool doshow) { helperLinesParent->SetActive(doshow); }

  // Drawers. The switches do nothing unless `toggleOn`.

  /// None before the first visit.
  IDrawer* ActiveCreatorDrawingTool() const;
  void setDrawerToStraight(bool toggleOn) { SwitchTo(straightLineMandalaDrawer, toggleOn); }
  void setDrawerToFreehand(bool toggleOn) { SwitchTo(freehandMandalaDrawer, toggleOn); }
  void setDrawerToEllipse(bool toggleOn) { SwitchTo(ellipseMandalaDrawer, toggleOn); }
  void setDrawerToSquare(bool toggleOn) { SwitchTo(diamondMandalaDrawer, toggleOn); }
  void setDrawerToTriangle(bool toggleOn) { SwitchTo(triangleMandalaDrawer, toggleOn); }
  void setDrawerToSymmetry(bool toggleOn) { SwitchTo(mirroredMandalaDrawer, toggleOn); }

  // The design.

  /// Whether it has a finished stroke.
  bool IsMandalaAvailableForColoring() const { return isMandalaAvailableForColoring; }
  void SetOkButtonStatus(bool active);
  /// A stroke starts, whose copies are named `baseLineName` and a number. What `continuesStroke`, the mirrored half
  /// of a stroke or the next part of a long one, shares the snap points and the undo of the copies before it.
  /// Answers the number under which the stroke's snap points are kept.
  int addLineToUndoStackBeforeAddingPoints(const std::string& baseLineName, int numberOffSymSegments,
                                           bool continuesStroke = false);
  void registerNewMandalaLines(std::span<const Ref<LineRenderer>> inputList);
  void setAllLinesToSmallerWidth();
  void setAllLinesToDefaultWidth();
  /// Does nothing while a page is being coloured.
  void ClearObjects();
  /// A new texture of the design as its page is saved, at once. It draws only the strokes that are not yet laid into
  /// it, unless one that it holds was undone or has changed.
  TexturePtr PictureOfDesign();

  // Snapping.

  const SnapGrid& AllPointsInLines() const { return allPointsInLines; }
  /// A new empty grid, of the drawing's size.
  void CreateAllPointsInLines();
  /// Marks a line in every segment, as a part of the newest stroke.
  void adLinePoints(std::span<const Vec2> linePoints);
  /// Takes out of the grid what that stroke put in.
  void undoLastLinePoints(int undoPointer);
  /// Where an earlier stroke lies just ahead of the source or behind it, or else the source.
  Vec2 NearestLinePointInDirection(Vec2 source, Vec2 direction) const;
  /// These two only move the origin; they leave the zoom to the caller.
  Vec2 RotationToCanvasSpace(Vec2 point) const { return point + Vec2(allPointsInLines.Size()) / 2.f; }
  Vec2 CanvasToRotationSpace(Vec2 point) const { return point - Vec2(allPointsInLines.Size()) / 2.f; }

  // The ways out, in mandala_creator_exits.cpp. When the design cannot be saved, the user is told and stays with it.

  /// Saves the design as a page and opens that for colouring.
  void BtnCreateMandalaColoringPage();
  /// Asks whether to save, unless nothing is drawn.
  void handleHomeButtonWhenCreating();
  void handleYesButtonOnSavePopup();
  void handleNoButtonOnSavePopup();

 private:
  struct FinishedLine {
    Ref<LineRenderer> line;
    float width;
  };

  void Awake() override;
  /// Lays strokes into the picture of the design in frames without a finger on the screen, all but the newest; and
  /// behind the wait panel, all of them, before the way out that waits for them.
  void Update() override;
  /// The one way in which strokes are laid into the picture of the design, at the pace of the moment. Answers whether
  /// the picture holds all but the newest `unlaid`.
  bool LayInStrokes(DesignPicture::Pace pace, std::size_t unlaid);
  /// Shows the wait panel, and takes `exit` once the picture holds every stroke, with frames drawn meanwhile.
  void OnceDesignIsLaidIn(std::function<void()> exit);
  // Nobody can be asked at a pause or a quit, and a pause may be the last that the app hears, so an unfinished design
  // is kept then.
  void OnApplicationPause(bool paused) override {
    if (paused) KeepUnfinishedDesign();
  }
  void OnApplicationQuit() override { KeepUnfinishedDesign(); }
  /// As a page of the own designs; again and again the same page, until the user leaves the creator.
  void KeepUnfinishedDesign();
  /// Deletes what was kept of a design that the user gives up.
  void DropUnfinishedDesign();
  /// The same once nothing is left of the design. Every pause, quit and way home passes here, and so does the frame
  /// after each change of the design, since a kill can come after that at any time.
  void DropUnfinishedDesignIfItShowsNothing();
  void InitializeMandalaEnvironment();
  std::vector<MasterMandalaDrawer*> Drawers() const;
  void SwitchTo(const Ref<MasterMandalaDrawer>& drawer, bool toggleOn);
  void setHelperLines();
  void highlightHelperlines(bool highlighted);
  void ScaleFinishedLines(float factor);
  /// Over the page that was kept of the design, if any.
  ColoringPagePtr SaveDesign();
  std::vector<Ref<LineRenderer>> FinishedLines() const;

  bool isMandalaCreatorInitialized = false;
  bool isMandalaAvailableForColoring = false;
  int numberOfSegments = kMinSegments;
  float unzoomedLineThickness = 0;
  int distanceForLineSnap = 0;
  Ref<MasterMandalaDrawer> activeCreatorDrawingTool;
  std::vector<Ref<SceneObject>> helperLines;
  std::vector<FinishedLine> allMandalaLines;
  DesignPicture picture;
  /// The way out that waits behind the wait panel for the picture, and the frame in which the user took it.
  std::function<void()> waitingExit;
  int exitAskedInFrame = 0;
  float lastTouch = 0;  ///< In real seconds since the start.
  /// The name of the page that a pause or a quit kept of the design on the screen; empty when none was.
  std::string unfinishedDesign;

  SnapGrid allPointsInLines;
  /// The number of the newest stroke, and for each stroke the cells that it was the first to mark.
  int undoCounterForPointsInLines = 0;
  std::map<int, SnapGrid::Cells> undoLinepointerPoints;
};

}  // namespace tinsel
