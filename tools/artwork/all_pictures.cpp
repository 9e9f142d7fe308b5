/*
 * Gathers the pictures of every group by handing one collection to each Add function in turn.
 */
#include "artwork/interface/interface.h"
#include "artwork/pages/pages.h"
#include "artwork/picture.h"
#include "artwork/stamps/stamps.h"
#include "artwork/textures/textures.h"

namespace tinsel::art {

Pictures AllPictures() {
  Pictures pictures;
  // The loop's list compiles only while these functions share one signature.
  for (const auto add : {AddEffects, AddLookupTables, AddMaterialPatterns, AddPrintedPatterns, AddGradients, AddBrushes,
                         AddFrames, AddScreenPictures})
    add(pictures);
  AddColouringPages(pictures);
  AddIndexPictures(pictures);
  AddStamps(pictures);
  return pictures;
}

}  // namespace tinsel::art
