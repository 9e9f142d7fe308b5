/*
 * Shows one stamp of the library and turns a press on it into a stamp on the drawing. Press hands
 * the cell to StampDrawer as the template; the stamp made from it is then looked up in
 * StampManager, both by IsCarrying and by Drop.
 */
#include "overlays/stamp_selection_button.h"

#include "canvas/drawer_main.h"
#include "overlays/stamp_drawer.h"
#include "overlays/stamp_manager.h"
#include "overlays/stamp_object.h"
#include "platform/gfx/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace tinsel {

void StampSelectionButton::Initialize(std::string spriteName, std::string picturePath, ScrollView& stampScrollrect) {
  Object().SetName(std::move(spriteName));
  path = std::move(picturePath);
  scrollRect = stampScrollrect;
}

SpritePtr StampSelectionButton::GetSprite() const { return LoadSprite(path); }

void StampSelectionButton::LateUpdate() {
  const Rect cell = GetTransform().WorldRect(), view = scrollRect->GetTransform().WorldRect();
  // It lets go further out than it loads, so that scrolling to and fro does not load it again and again.
  const bool isNear = view.Grown(isNearView ? view.width : cell.width).Overlaps(cell);
  // The picture is set only in the frame in which nearness changes. With a cell 100 wide in a view
  // 400 wide, it loads within 100 of the view and goes beyond 400.
  if (std::exchange(isNearView, isNear) != isNear) stampImage->SetSprite(isNear ? GetSprite() : nullptr);
}

void StampSelectionButton::OnDisable() {
  LibraryCell::OnDisable();
  // LateUpdate then sees a change when the cell is shown again, and loads the picture anew.
  isNearView = false;
  if (stampImage) stampImage->SetSprite(nullptr);
}

void StampSelectionButton::SetMotherTouched(bool touched) {
  if (const auto drawer = DrawerMain::Instance()) drawer->SetStampMotherTouched(touched);
}

void StampSelectionButton::Press() {
  StampManager::Instance()->DeactivateStampEditMode(false, true);
  StampDrawer::Instance()->stampTemplate = this;
}

bool StampSelectionButton::IsCarrying() const { return StampManager::Instance()->IsStampInEditMode(); }

void StampSelectionButton::Drop() { StampManager::Instance()->StampInEditMode()->CreateUndoStackObject(); }

void StampSelectionButton::Tap() {
  StampDrawer::Instance()->DrawBegin({0, 0}, 0);
  // Without a selected stamp Drop would have nothing to call.
  if (!IsCarrying()) return;
  Drop();
  DrawerMain::Instance()->MarkDrawnOn();
}

}  // namespace tinsel
