#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace tinsel {

/// The one front through which the app reports its use. Typed events wait until the service is ready; anything else
/// that comes before then is lost.
class AnalyticsHandler : public Component {
 public:
  /// An event is sent under its name here.
  enum class LogType {
    None = 0,
    FirstFirebaseConfigFetched,
    AppStart,
    Sharing,
    IndexButtons,
    ChangeGradient,
    UseSwatchColors,
    ABTest,
    S1ColoringPagesStart,
    S3ColoringPagesStart,
    S5ColoringPagesStart,
    S8ColoringPagesStart,
    S15ColoringPagesStart,
    S30ColoringPagesStart,
    S1MysterysCreated,
    S10MysterysCreated,
    S25MysterysCreated,
    S1BlankPagesCreated,
    S10BlankPagesCreated,
    S25BlankPagesCreated,
    PP_UsedFinalEffects,
    Printing,
    NotificationClicks,
    NotificationSessionDuration,
    NotificationClicksValue,
    TrackingStatusIos,
    ShowInterstitial = 28,
    NoInterstitialReady,
    AdLoad,
    UI_Version_Set,
  };

  /// What the user has done on the page being coloured.
  struct UserColoringInformation {
    std::string ColoringName = "Unknown";  ///< "Unknown" stands for no page.
    std::string ColoringType = "Unknown";
    float StartTime = 0;
    bool NewPainting = false;
    bool AlreadyFinishedBefore = false;
    bool UsedLineTool = false;
    bool UsedTextTool = false;
    bool UsedStampTool = false;
    bool UsedZoom = false;
    bool UsedEyeDropper = false;
    bool UsedFinishBtn = false;
    bool UsedHomeBtn = false;
    bool UsedBackBtnNormalColoring = false;
    std::string PrimaryColorMethod;
    std::map<std::string, int> primaryColorUsed;  ///< Fills by palette.
    std::map<std::string, int> patternUsed;       ///< Fills by pattern.
  };

  using OptionalText = std::optional<std::string_view>;
  static constexpr int kNoNumber = -9999;

  /// Raised at most once in a run: when the service is ready and the start-up events have gone out.
  static inline StaticEvent<> OnFirebaseInitialized;
  static bool IsFirebaseInitialized();

  /// A parameter with neither text nor number is sent as "Yes".
  static void LogDefaultActivityEvent(LogType activity, OptionalText parameter = {}, OptionalText paramStringValue = {},
                                      int paramIntValue = kNoNumber);
  static void LogIndexButton(std::string_view buttonName);
  static void FirebaseSetUserProperty(std::string_view property, std::string_view value);

  static UserColoringInformation& CurrentUserColoringInformation();
  static void ResetUserColoringActions(std::string_view coloringName, std::string_view coloringType, float startTime);
  static void StartedPaintingNewColoringPage(std::string_view coloringType, std::string_view coloringName,
                                             std::string_view categoryName);
  static void FinishedPaintingColoringPage();
  static void IncreaseBlankPagesUsed();
  static void IncreaseMysteryPagesUsed();
  /// Tallies a fill under its palette and its pattern (empty for none). Without a palette it does not count.
  static void logAreaFilled(const std::string& paletteName, std::string_view patternName);

  static void SetEyeDropperUsed(bool used) { CurrentUserColoringInformation().UsedEyeDropper = used; }
  static void SetTextToolUsed(bool used) { CurrentUserColoringInformation().UsedTextTool = used; }
  static void SetLineToolUsed(bool used) { CurrentUserColoringInformation().UsedLineTool = used; }
  static void SetStampToolUsed(bool used) { CurrentUserColoringInformation().UsedStampTool = used; }
  static void SetZoomUsed() { CurrentUserColoringInformation().UsedZoom = true; }
  static void SetFinishBtnUsed() { CurrentUserColoringInformation().UsedFinishBtn = true; }
  static void SetHomeBtnUsed() { CurrentUserColoringInformation().UsedHomeBtn = true; }
  static void SetHardwareBackButtonAtNormalColoringUsed() {
    CurrentUserColoringInformation().UsedBackBtnNormalColoring = true;
  }

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { LogSessionDuration(); }
  void InitializeFirebase();
  Routine ProcessAfterFirebaseInitialisation();
  void AdvertisingManagerOnOnAdvertisementPausingApp() { advertisingPausingEvent = true; }
  void LogSessionDuration();

  bool advertisingPausingEvent = false;       ///< The next pause is an advert's doing, and does not end the session.
  std::optional<float> sessionStartTime = 0;  ///< Real time; none between two sessions.
};

std::string_view NameOf(AnalyticsHandler::LogType type);

}  // namespace tinsel
