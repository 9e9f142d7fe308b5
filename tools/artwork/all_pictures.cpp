#include "artwork/pages/pages.h"
#include "artwork/picture.h"

namespace tinsel::art {

Pictures AllPictures() {
  Pictures pictures;
  AddColouringPages(pictures);
  return pictures;
}

}  // namespace tinsel::art
