#pragma once

#include "foundation/singleton.h"
#include "overlays/stamp_library.h"

namespace tinsel {

class ScrollView;
class VantorsScrollRectGridFitter;

/// Fills the stamp library's panel: a cell every frame, or all that are left once the panel is wanted.
class StampController : public Singleton<StampController> {
 public:
  /// The size of the stamp that was let go last.
  static inline PerRun<Vec2> LastStampSizeDelta{Vec2{0, 0}};

  /// Its root has a `StampSelectionButton`.
  Template stampTemplateObject;
  Ref<ScrollView> stampScrollrect;
  Ref<VantorsScrollRectGridFitter> vantorsScrollRectGridFitter;

  void SetSlowLoad(bool slow) { slowLoad = slow; }

 private:
  void Start() override { LoadStampTemplates(); }
  void Update() override { ProcessCombinedStampsheet(); }
  void LoadStampTemplates();
  /// Switches the component off after the last cell.
  void ProcessCombinedStampsheet();
  /// Answers whether that made a cell.
  bool Offer(const StampLibrary::Entry& entry);
  void InitiateStamp(const StampLibrary::Entry& entry, Vec2 pictureSize);

  StampLibrary combinedStampSheets;
  std::size_t entriesOffered = 0;
  bool slowLoad = true;
};

}  // namespace tinsel
