#pragma once

#include <optional>
#include <string_view>

namespace tinsel {

/// The app's popups. Remote configuration and the preferences refer to these names and numbers.
enum class PopupType {
  OtherApps = 0,
  SpecificApp = 1,
  FacebookShareApp_Deprecated = 2,
  Review = 4,
  ReviewClean = 5,
  ShareDrawing = 7,
  ClearDrawing = 8,
  UpdateNotification = 9,
  DeleteDrawingFromGallery = 10,
  ShareFromGallery = 11,
  ZoomExplain = 12,
  MysteryQuestion = 13,
  Notification = 14,
  SaveMandalaGoingHome = 15,
  MakeColoringpageOfMandala = 16,
  PuzzleAskDownload = 17,
  ExampleYoutube = 19,
  DeleteCreatedMandala = 20,
  ColorPicker = 21,
  SelectSavedOrNew = 22,
  LocalNotification = 23,
  none = 24,
  ShareThisApp = 25,
  IosInfoPopup = 26,
};

/// The enumerator as it is written; empty for a number that has none.
std::string_view NameOf(PopupType type);

/// Reads an exact name or any decimal number.
std::optional<PopupType> ParsePopupType(std::string_view text);

/// The moments at which a promotion popup may open.
enum class PromoMoment { AppStart, AppClose, BackToCanvas, InterstitialClose, BackFromOpenedAd };

}  // namespace tinsel
