#pragma once

#include "finishing/sharing/share_buttons.h"
#include "finishing/sharing/share_list.h"
#include "foundation/singleton.h"
#include "library/fwd.h"

namespace tinsel {

/// Knows where pictures can be sent from this device, and sends or prints them.
class SocialManager : public Singleton<SocialManager> {
 public:
  using ShareType = tinsel::ShareType;
  using SharingMethod = tinsel::SharingMethod;

  /// Those of the gallery's share popup, and the work that the popup is about.
  ShareButtons galleryButtons;
  std::function<ColoringPagePtr()> galleryPage;

  /// The remote settings that the list was built with: those of the first fetch of the run. The tiles' print button
  /// and every share panel follow them, so that printing is offered in one place.
  const ShareRules& Rules() const { return rules; }

  const ShareList& SharingMethodsData() const { return sharingMethodsData; }
  bool IsSharingMethodAvailable(SharingMethod sharingMethod) const { return GetSharingMethod(sharingMethod); }
  ShareList GetAvailableSharingMethods(ShareType type) const;
  /// Null for a method that is not listed. It lasts until the list is built again.
  const SharingMethodModel* GetSharingMethod(SharingMethod sharingMethod) const;

  /// Hands a copy of the work's saved picture to the target. A work without one that reads is not shared, and the user
  /// is told so. An app that is not listed gives way to the system's chooser.
  void ShareColoringPage(SharingMethod sharingMethod, const ColoringPagePtr& coloringPage, std::string_view sharedFrom);
  /// The same by a word of `SharingMethodOfWord`.
  void ShareColoringPage(std::string_view method, const ColoringPagePtr& coloringPage, std::string_view sharedFrom);

  void GoToPuzzleAppStorePage();

 protected:
  void Start() override;

 private:
  void HandleRemoteSettings(bool areCached);
  void Rebuild();
  void InitSharePopup();
  void LogList() const;
  void ShareToPuzzle(const std::string& path);

  ShareRules rules;
  ShareList sharingMethodsData;
};

}  // namespace tinsel
