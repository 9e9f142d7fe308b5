#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace tinsel {

/// Asks a new user to accept the privacy policy. It shows while its object is active, and only accepting closes it.
class PopupPrivacyPolicy : public Component {
 public:
  static inline StaticEvent<> OnPrivacyPolicyAccepted;

  static bool IsAccepted();
  /// Installs from before the policy existed are never asked.
  static bool NeedsAccepting();

  void Btn_Accept();
  void Btn_PrivacyPolicy();
  void Btn_TermsOfService();

 protected:
  void OnEnable() override;
};

}  // namespace tinsel
