#pragma once

#include "foundation/singleton.h"
#include "library/coloring_page_model.h"
#include "platform/gfx/sprite.h"

namespace tinsel {

class CurrentDrawingModel;

/// Saves and loads the user's work.
class SaveLoad : public Singleton<SaveLoad> {
 public:
  SpritePtr LoadSpriteOfOriginalColoringPage(const ColoringPageModel&) { return nullptr; }
  bool BusySaving() const { return false; }
  static std::string GetOriginalFolderBasedOnColoringType(ColoringPageTypes) { return {}; }
  static std::string RemoveTimestampFromFilename(const std::string& name) { return name; }
  static TexturePtr GetTextureFromDisk(const std::string&) { return nullptr; }
  TexturePtr GetTextureOfOriginalColoringPage(const std::string& name, bool, bool) {
    return LoadTexture("ColoringPages/1024/" + name);
  }
  TexturePtr LoadSavedColoringPage(CurrentDrawingModel&) { return nullptr; }
  void LoadDrawingData(CurrentDrawingModel&) {}
  void SetSavingTexturesAndRectangles() {}
  bool PersistColoringPageToTexture(const TexturePtr&, bool) { return false; }
};

}  // namespace tinsel
