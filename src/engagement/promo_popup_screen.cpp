/*
 * Keeps two things in preferences: a refusal for each popup type, under the type's name, and one
 * clock value that these popups share. Waking loads the refusal into `dontAsk`, which `Show`
 * respects and `ForceShow` skips.
 */
#include "engagement/promo_popup_screen.h"

#include "platform/storage/preferences.h"
#include "screens/popup_manager.h"
#include "screens/promo_rules.h"

namespace tinsel {
namespace {

constexpr char kLastPromoKey[] = "SecondsLastPromo";

}  // namespace

int PromoPopupScreen::SecondsLastPromo() { return Preferences::GetInt(kLastPromoKey); }
void PromoPopupScreen::SetSecondsLastPromo(int seconds) { Preferences::SetInt(kLastPromoKey, seconds); }

void PromoPopupScreen::Awake() {
  PopupScreen::Awake();
  dontAsk = Preferences::GetInt(NameOf(Type)) == 1;
  // A value of 0 or less means that no promotion is on record, so the wait is counted from now.
  if (SecondsLastPromo() <= 0) SetSecondsLastPromo(SecondsClock());
}

void PromoPopupScreen::SetDontAsk(bool on) {
  dontAsk = on;
  Preferences::SetChoice(NameOf(Type), on);
  if (!on) return;
  PopupManager::Instance()->RemovePromoFromAvailableList(Type, true);
}

void PromoPopupScreen::Show() {
  if (!dontAsk) ForceShow();
}

void PromoPopupScreen::ForceShow() {
  PopupScreen::Show();
  SetSecondsLastPromo(SecondsClock());
}

}  // namespace tinsel
