#pragma once

#include <string>

#include "overlays/library_cell.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

class Image;

/// One stamp in the library. It holds its picture only while it is in view or nearly so: all of them together would
/// take long to load and much memory to keep.
class StampSelectionButton : public LibraryCell {
 public:
  Ref<Image> stampImage;

  void Initialize(std::string spriteName, std::string picturePath, ScrollView& stampScrollrect);
  /// None if the picture does not decode.
  SpritePtr GetSprite() const;

 private:
  void LateUpdate() override;
  void OnDisable() override;
  void SetMotherTouched(bool touched) override;
  void Press() override;
  bool IsCarrying() const override;
  void Drop() override;
  void Tap() override;

  std::string path;
  bool isNearView = false;
};

}  // namespace tinsel
