#pragma once

#include <memory>

namespace tinsel {

class CurrentDrawingModel;
class SaveLoad;

/// One save of the drawing on the canvas: names the work, takes its snapshot, hands that to the writer and puts the
/// work in the gallery. Without `capture` it takes the pictures that the drawing holds. Whatever fails, now or on the
/// disk, leaves the drawing in need of saving and is told to the user. False when nothing reached the writer.
bool RunSaveJob(SaveLoad& saveLoad, const std::shared_ptr<CurrentDrawingModel>& drawing, bool capture);

/// The term that tells the user why a save failed: the disk is full, or something else stopped the write, which more
/// room would not mend.
const char* SaveFailedTerm(bool isOutOfSpace);

/// Puts the stamps and texts that are on the canvas into the record, numbered together from the back to the front.
void SaveStampsAndTexts(CurrentDrawingModel& drawing);

}  // namespace tinsel
