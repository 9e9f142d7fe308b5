/*
 * Passes the stamp tool's calls on to `StampManager`; a touch makes a stamp only from a cell
 * chosen beforehand.
 */
#include "overlays/stamp_drawer.h"

#include "overlays/stamp_manager.h"
#include "overlays/stamp_selection_button.h"

namespace tinsel {

void StampDrawer::ClearObjects() { StampManager::Instance()->ClearObjects(); }

void StampDrawer::DrawBegin(Vec2 touchPosition, int /*sortingOrder*/) {
  // Emptied before the sprite is checked, so a second touch makes no second stamp.
  const auto cell = std::exchange(stampTemplate, nullptr);
  if (SpritePtr sprite = cell ? cell->GetSprite() : nullptr) {
    StampManager::Instance()->InstantiateStamp(std::move(sprite), touchPosition);
  }
}

void StampDrawer::DrawFromObject(const StampSaveObject& stamp) { StampManager::Instance()->InstantiateStamp(stamp); }

}  // namespace tinsel
