#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/i_drawer.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace tinsel {

class LineRenderer;

/// The course of a stroke in the creator, whatever its shape: one list of points, drawn as a copy in each segment,
/// blue under the finger and black once it lifts. A tap leaves a dot. A drawer only says where the points go.
///
/// Points are in rotation space: screen pixels from the centre of the canvas, at the zoom of the moment.
class MasterMandalaDrawer : public Component, public IDrawer {
 public:
  void AppStart() override;
  void ClearObjects() override { InitDrawer(); }

  void DrawBegin(Vec2 touchPosition, int sortingOrder) override;
  void DrawMove(Vec2 touchPosition) override;
  void DrawEnd() override;
  /// Leaves nothing of the stroke in progress, not even its undo entry.
  void CancelCurrentDrawingAction() override;

  /// Holds from the next stroke on.
  virtual void ChangeNumberOfSegments(int number) { numberOfSymmetrySegments = number; }
  /// In screen pixels, so that a stroke is as wide on the canvas at any zoom.
  static float LineThickness();

 protected:
  explicit MasterMandalaDrawer(std::string baseLineName) : baseLineName(std::move(baseLineName)) {}

  /// Makes the copies and their undo entry.
  virtual void DrawStartLine();
  /// Lays the points for a finger at `point`; false when it changes nothing. The first move finds them empty.
  virtual bool Follow(Vec2 point) = 0;
  /// The finger has lifted after a move: snaps the end where the drawer does so, and marks the snap grid.
  virtual void Complete() = 0;

  static Vec2 ToRotationSpace(Vec2 touchPosition);
  std::vector<Vec2>& Points() const { return *linePoints; }
  bool StartLineDrawn() const { return linePoints != nullptr; }

  /// Gives the stroke a line drawn once for each segment, with its undo entry. With `mirrorAxis` the copies are
  /// reflected about that direction first. They are undone together with the copies before them if they are mirrored or
  /// `startsAtSplit`.
  void AddCopies(std::string_view baseName, std::optional<Vec2> mirrorAxis = {});
  void MakeDot();
  /// Leaves the copies as they are drawn; the finger may go on drawing the same stroke in others.
  void EndPart();
  /// Ends the stroke, once its last part has ended, and makes all its parts a part of the design.
  void Finish(Color color, int sortingOrder);

  std::string baseLineName;
  Vec2 pointStartTouch{0, 0};
  /// The finger went on drawing from the end of the stroke before, which one undo takes back with this one.
  bool startsAtSplit = false;

 private:
  /// Back to no strokes at all.
  void InitDrawer();
  void HandleChangeInNumberOfSegments(int number);
  void Redraw();

  int numberOfSymmetrySegments = 1;
  /// The lines drawn since the last clear, a long stroke being several. It numbers the copies' names, by which undo
  /// finds them.
  int lineCounter = 0;
  std::shared_ptr<std::vector<Vec2>> linePoints;  ///< Of the line in progress, like its copies.
  std::vector<Ref<LineRenderer>> currentLineObjects;
  /// Of the stroke in progress, the copies of the parts drawn so far, and their undo entries and snap points.
  std::vector<Ref<LineRenderer>> strokeParts;
  int entriesOfStroke = 0;
  int strokeNumber = 0;
  std::vector<Ref<LineRenderer>> strokeLines;  ///< Of all finished strokes, the undone ones too.
};

}  // namespace tinsel
