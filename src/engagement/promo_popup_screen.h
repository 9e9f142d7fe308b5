#pragma once

#include "screens/popup_screen.h"

namespace tinsel {

/// A promotion popup: the user can turn it down for good, and showing it starts the wait for the next promotion.
class PromoPopupScreen : public PopupScreen {
 public:
  /// The `SecondsClock` of the last promotion, or of the first start. Lasts across runs.
  static int SecondsLastPromo();
  static void SetSecondsLastPromo(int seconds);

  bool DontAsk() const { return dontAsk; }
  void SetDontAsk(bool on);
  void SetNoMore() { SetDontAsk(true); }
  void SetAgain() { SetDontAsk(false); }

  /// Does nothing once it has been turned down.
  void Show() override;
  void ForceShow();

 protected:
  void Awake() override;

 private:
  bool dontAsk = false;
};

}  // namespace tinsel
