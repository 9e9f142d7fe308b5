/*
 * Fills the notification popup with a page's picture and a translated header, and starts colouring
 * that page on request. `SetupNotificationPopup` has to run before `BtnPlay`, which passes on the
 * page kept there.
 */
#include "screens/notification_popup_view.h"

#include "canvas/coloring.h"
#include "engagement/notification_item.h"
#include "foundation/vantor_tools_general.h"
#include "library/save_load.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "startup/language_manager.h"

namespace tinsel {

void NotificationPopupView::SetupNotificationPopup(std::shared_ptr<ColoringPageModel> coloringPage,
                                                   const NotificationItem& notificationItem) {
  page = std::move(coloringPage);
  // This reads the member, as `coloringPage` is empty after the move. The page must not be null,
  // because it is dereferenced here.
  picture->SetSprite(SaveLoad::Instance()->LoadSpriteOfOriginalColoringPage(*page));
  const std::string text = LanguageManager::GetTranslatedText(notificationItem.NotificationTextId, "");
  header->SetText(VantorToolsGeneral::ConvertUTFCodesInString(text));
}

void NotificationPopupView::BtnPlay() {
  Log::Info("Pressed the play button!");
  Coloring::Instance()->StartNormalColoring(page, true, true);
  BtnClose();
}

}  // namespace tinsel
