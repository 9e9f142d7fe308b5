#pragma once

#include "platform/scene/component.h"

namespace tinsel {

/// Seeds the data folder with saved works for a tester, from the archive in the resource "savedfiles". The app ships
/// none: put a "savedfiles.bytes" in the configuration folder.
class UnzipSavedFilesForTesting : public Component {
 public:
  /// Raises, with nothing written, when there is no such resource.
  void UnzipSavedFiles();
};

}  // namespace tinsel
