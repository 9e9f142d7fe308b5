#pragma once

#include <functional>
#include <string>

#include "platform/core/ref.h"

namespace tinsel {

class SceneObject;

enum class UndoAction {
  CreateObject = 0,  ///< A stroke of the line tool.
  CreateFloodfillObject = 1,
  ChangeFloodFill = 3,
  CreateStamp,
  ChangeStamp,
  RemoveStamp,  ///< A removed stamp or text is only hidden.
  CreateText,
  ChangeText,
  RemoveText,
  RemoveSymmetryLines,  ///< A stroke in the creator, with all its copies.
};

/// One action that can be taken back.
struct UndoStackObject {
  /// Puts an object back as it was. It holds the snapshot, and is only called while the object exists.
  using Restore = std::function<void(SceneObject& object)>;

  UndoStackObject(SceneObject& object, UndoAction action);
  /// For `ChangeStamp` and `ChangeText`.
  UndoStackObject(SceneObject& object, UndoAction action, Restore restore);
  /// For `RemoveSymmetryLines`: the copies are the objects named `firstPartOfName` and a number from 0.
  UndoStackObject(UndoAction action, std::string firstPartOfName, int numberOffLines, int mandalaPointsUndoCounter,
                  bool joinsEntryBelow);

  /// Takes the action back. An object that is gone by now is left at that.
  void Undo() const;

  Ref<SceneObject> undoObject;
  UndoAction action;
  Restore restore;

  std::string firstPartOfLineName;
  int numberOffLines = 0;
  int mandalaPointsUndoCounter = 0;
  /// The entry below belongs to the same stroke, as the mirrored half or the next part of a long one: both go with
  /// one undo, and the snap points are that entry's.
  bool joinsEntryBelow = false;
};

}  // namespace tinsel
