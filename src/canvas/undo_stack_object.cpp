/*
 * Takes back one recorded action, chosen by its kind. A created object is hidden and destroyed, a
 * removed one is shown again, a fill undoes itself, and a changed stamp or text is handed to its
 * stored restore function. A creator's stroke refers to no object, so its lines are looked up by
 * name and hidden.
 */
#include "canvas/undo_stack_object.h"

#include <set>

#include "canvas/fill_area.h"
#include "creator/mandala_creator.h"
#include "platform/scene/scene_object.h"

namespace tinsel {
namespace {

void HideNumberedObjects(const std::string& prefix, int count) {
  // With the prefix "a" and a count of 3 this holds a0, a1 and a2. A name is erased once it is
  // matched, so a second object of the same name is left alone.
  std::set<std::string> names;
  for (int i = 0; i < count; ++i) names.insert(prefix + std::to_string(i));

  // One walk for all of them: a mandala has thousands of lines.
  std::vector<SceneObject*> found;
  // Objects are only collected here and hidden afterwards, so nothing is switched off while the
  // walk is still going on.
  VisitObjects(false, [&](SceneObject& object) {
    if (names.erase(object.Name())) found.push_back(&object);
  });
  for (SceneObject* object : found) object->SetActive(false);
}

}  // namespace

UndoStackObject::UndoStackObject(SceneObject& object, UndoAction action) : undoObject(object), action(action) {}

UndoStackObject::UndoStackObject(SceneObject& object, UndoAction action, Restore restore)
    : undoObject(object), action(action), restore(std::move(restore)) {}

UndoStackObject::UndoStackObject(UndoAction action, std::string firstPartOfName, int numberOffLines,
                                 int mandalaPointsUndoCounter, bool joinsEntryBelow)
    : action(action),
      firstPartOfLineName(std::move(firstPartOfName)),
      numberOffLines(numberOffLines),
      mandalaPointsUndoCounter(mandalaPointsUndoCounter),
      joinsEntryBelow(joinsEntryBelow) {}

void UndoStackObject::Undo() const {
  const bool isGone = !undoObject || undoObject->IsBeingDestroyed();
  // An entry for symmetry lines never has an object and would look gone every time, so it is let
  // through.
  if (isGone && action != UndoAction::RemoveSymmetryLines) return;

  switch (action) {
    case UndoAction::CreateObject:
    case UndoAction::CreateStamp:
    case UndoAction::CreateText:
      // Hidden at once, so that a save in this same frame does not hold it.
      undoObject->SetActive(false);
      Destroy(*undoObject);
      break;
    case UndoAction::CreateFloodfillObject:
    case UndoAction::ChangeFloodFill:
      if (auto* fill = undoObject->Get<fillArea>()) fill->Undo();
      break;
    case UndoAction::ChangeStamp:
    case UndoAction::ChangeText:
      if (restore) restore(*undoObject);
      break;
    case UndoAction::RemoveStamp:
    case UndoAction::RemoveText:
      undoObject->SetActive(true);
      break;
    case UndoAction::RemoveSymmetryLines:
      HideNumberedObjects(firstPartOfLineName, numberOffLines);
      // A stroke recorded as three entries gives its points back once, with the lowest of them.
      if (!joinsEntryBelow) MandalaCreator::Instance()->undoLastLinePoints(mandalaPointsUndoCounter);
      break;
  }
}

}  // namespace tinsel
