#include "artwork/picture.h"

namespace tinsel::art {

Pictures AllPictures() {
  Pictures pictures;
  return pictures;
}

}  // namespace tinsel::art
