/*
 * Builds the list of share targets from the remote settings and the device, shows it in the
 * gallery's popup, and hands pictures to the native sharing and printing tools. `Start` builds the
 * list at once, and retrieved settings build it anew until the first that are not cached. A share
 * first makes a copy of the picture, then picks the target by the method's full version. Both the
 * popup and the shares read `sharingMethodsData`, so what a tap does depends on the last rebuild.
 */
#include "finishing/social_manager.h"

#include "engagement/analytics_handler.h"
#include "foundation/text_tools.h"
#include "foundation/vantors_native_tools.h"
#include "library/save_load.h"
#include "platform/text/unicode.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "startup/app_settings.h"
#include "startup/edition.h"
#include "startup/language_manager.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

using Sharing = VantorsNativeTools::Sharing;

constexpr char kNotSharedTerm[] = "Notification_ShareDamaged";

// A target without a package id counts as not installed, and the system isn't asked about it.
// Serves as the device's check while the list is built, and again when a puzzle is shared.
bool IsInstalled(std::string_view packageName) {
  return !packageName.empty() && VantorsNativeTools::DeviceInfo::IsAppInstalled(packageName);
}

void Report(std::string_view parameter, std::string_view value) {
  AnalyticsHandler::LogDefaultActivityEvent(AnalyticsHandler::LogType::Sharing, parameter, value);
}

std::string Message() {
  // Trimming drops the joining space when the text or the link is empty.
  return Trimmed(LanguageManager::GetTranslatedText("Sharing_Message", "Try this app:") + " " +
                 SettingsTheme::UniformAppStoreLink());
}

std::string ChooserHeader() { return LanguageManager::GetTranslatedText("Sharing_ChooserAppTitle", ""); }

// Also the way out for an app that is not listed, which is then reported as "General" and not by
// its name.
void ShareThroughChooser(const std::string& path) {
  Report("SharedTo", "General");
  Sharing::ShareImage(path, Message(), ChooserHeader());
}

void ShareByEmail(const std::string& path) {
  Report("SharedTo", "email");
  Sharing::ShareToEmail(RemoteSettings::Settings().share_email_address_proposal,
                        LanguageManager::GetTranslatedText("Sharing_email_subject", ""), Message(), path,
                        ChooserHeader());
}

void ShareToApp(const std::string& path, const SharingMethodModel& app) {
  Report("SharedTo", NameOf(app.Method));
  Sharing::ShareImageToPackageName(path, Message(), app.PackageName);
}

// Counted as printing, with its own parameter, and not as a "SharedTo" target. The popups close
// once the picture has been handed over.
void PrintPicture(const std::string& path, std::string_view printedFrom) {
  AnalyticsHandler::LogDefaultActivityEvent(AnalyticsHandler::LogType::Printing, "PrintedFrom", printedFrom);
  VantorsNativeTools::Printing::PrintImage(path, {}, {});
  PopupManager::Instance()->CloseAllPopups();
}

}  // namespace

void SocialManager::Start() {
  RemoteSettings::OnRemoteSettingsRetrieved.Add(this, &SocialManager::HandleRemoteSettings);
  // Builds from the settings at hand, so that there is a list before any retrieval is announced.
  Rebuild();
}

void SocialManager::HandleRemoteSettings(bool areCached) {
  // Cached settings leave the handler in place, so fresh ones can still replace them. The first
  // fresh ones end the listening, and the list then stays as it is for the run.
  if (!areCached) RemoteSettings::OnRemoteSettingsRetrieved.Remove(this, &SocialManager::HandleRemoteSettings);
  galleryButtons.SetGeneralShareButton();
  Rebuild();
}

// The order matters: the rules are stored first because the list, its sequence and the popup are
// made from them, and the popup comes last because it shows the finished list. The old list is
// replaced, so pointers from `GetSharingMethod` must not be kept across this.
void SocialManager::Rebuild() {
  const RemoteDefinitions& settings = RemoteSettings::Settings();
  rules = {settings.share_disabled_methods, settings.share_methods_importance_sequence,
           settings.enable_printbtn_coloringpage};
  sharingMethodsData = FillShareData(
      rules, {IsInstalled, VantorsNativeTools::Printing::IsPrintFunctionAvailable(), Edition::Current().ourApps});
  if (IsSharingMethodAvailable(SharingMethod::Print)) {
    Log::Info("Share print: Added print sharing method to possible sharing options");
  }
  // Logged before the sequence is applied, so the log shows the order in which the list was
  // filled.
  if (AppSettings::IsRunningAsBeta()) LogList();
  ProcessImportanceSequence(sharingMethodsData, rules);
  InitSharePopup();
}

void SocialManager::LogList() const {
  for (const auto& [type, method, packageName] : sharingMethodsData) {
    if (galleryButtons.GetShareButtonSceneObject(method)) {
      Log::Info("SHARING METHOD:: {}//{}//{}", NameOf(method), NameOf(type), packageName);
    } else {
      Log::Info("SHARING ERROR: Button of {} not defined!", NameOf(method));
    }
  }
}

void SocialManager::InitSharePopup() {
  const std::vector<SharingMethod> shown = MethodsForGallery(sharingMethodsData, rules);
  // The page is asked for at the tap and not now, so the popup shares the work that it is about at
  // that moment. `galleryPage` must be set by then, as calling an empty `std::function` throws.
  galleryButtons.ShowOnly(shown, [self = Ref(this)](SharingMethod method) {
    self->ShareColoringPage(method, self->galleryPage(), "Gallery");
  });
  // Goes through the whole list and not just `shown`, so that targets left out of the popup are
  // logged too.
  for (const SharingMethodModel& model : sharingMethodsData) {
    const bool visible = std::ranges::count(shown, model.Method) > 0;
    Log::Info("Share method {0} set visible:{1} at gallery popup", NameOf(model.Method), TrueOrFalse(visible));
  }
}

ShareList SocialManager::GetAvailableSharingMethods(ShareType type) const {
  // Filters a copy, which keeps the list's order and may end up empty.
  ShareList ofType = sharingMethodsData;
  std::erase_if(ofType, [type](const SharingMethodModel& model) { return model.ShareType != type; });
  return ofType;
}

const SharingMethodModel* SocialManager::GetSharingMethod(SharingMethod sharingMethod) const {
  const auto found = std::ranges::find(sharingMethodsData, sharingMethod, &SharingMethodModel::Method);
  return found == sharingMethodsData.end() ? nullptr : &*found;
}

void SocialManager::ShareColoringPage(std::string_view method, const ColoringPagePtr& coloringPage,
                                      std::string_view sharedFrom) {
  // An unknown word throws here, before anything is reported or copied.
  ShareColoringPage(SharingMethodOfWord(method), coloringPage, sharedFrom);
}

void SocialManager::ShareColoringPage(SharingMethod sharingMethod, const ColoringPagePtr& coloringPage,
                                      std::string_view sharedFrom) {
  // Reported before the picture is made, so attempts that fail below are counted as well.
  Report("SharedFrom", sharedFrom.empty() ? "Unknown" : sharedFrom);
  const auto path = coloringPage ? SaveLoad::CreateAndGetFullPathSharedColoringImage(*coloringPage) : std::nullopt;
  if (!path) return PopupManager::Instance()->ShowNotificationBasedOnTerm(kNotSharedTerm);

  // A lite method is looked up as its full one: LineLite becomes Line, and the list is searched
  // for Line. If Line is not listed, the chooser opens.
  switch (const SharingMethod target = FullVersionOf(sharingMethod)) {
    case SharingMethod::General:
      return ShareThroughChooser(*path);
    case SharingMethod::Email:
      return ShareByEmail(*path);
    case SharingMethod::Puzzle:
      return ShareToPuzzle(*path);
    case SharingMethod::Print:
      return PrintPicture(*path, sharedFrom);
    default: {
      const SharingMethodModel* app = GetSharingMethod(target);
      return app ? ShareToApp(*path, *app) : ShareThroughChooser(*path);
    }
  }
}

void SocialManager::ShareToPuzzle(const std::string& path) {
  // Searched here and not through `GetSharingMethod`, which gives a const pointer, because the
  // entry's package id may be changed below.
  const auto puzzle = std::ranges::find(sharingMethodsData, SharingMethod::Puzzle, &SharingMethodModel::Method);
  const bool isListed = puzzle != sharingMethodsData.end();
  // Asked again at the tap, since apps can come and go after the list was built.
  if (isListed && IsInstalled(puzzle->PackageName)) {
    Report("SharedTo", "puzzle");
    return Sharing::ShareImageToPackageName(path, puzzle->PackageName);
  }
  // The next tap goes to the app that is now offered, if it has been installed by then.
  if (isListed) puzzle->PackageName = RemoteSettings::Settings().puzzle_package_name;
  PopupManager::Instance()->OpenPopup(PopupType::PuzzleAskDownload);
}

void SocialManager::GoToPuzzleAppStorePage() {
  WindowManager::instance()->OpenAppStore(RemoteSettings::Settings().puzzle_package_name);
}

}  // namespace tinsel
