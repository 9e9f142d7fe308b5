/*
 * Translates popup types to names and back by searching one table. Text that matches no name is
 * tried as a number instead.
 */
#include "screens/popup_type.h"

#include <charconv>
#include <utility>

namespace tinsel {
namespace {

// A new enumerator needs a row here. Without one, NameOf answers empty and the name cannot be
// parsed, though the number still can.
constexpr std::pair<PopupType, std::string_view> kNames[] = {
    {PopupType::OtherApps, "OtherApps"},
    {PopupType::SpecificApp, "SpecificApp"},
    {PopupType::FacebookShareApp_Deprecated, "FacebookShareApp_Deprecated"},
    {PopupType::Review, "Review"},
    {PopupType::ReviewClean, "ReviewClean"},
    {PopupType::ShareDrawing, "ShareDrawing"},
    {PopupType::ClearDrawing, "ClearDrawing"},
    {PopupType::UpdateNotification, "UpdateNotification"},
    {PopupType::DeleteDrawingFromGallery, "DeleteDrawingFromGallery"},
    {PopupType::ShareFromGallery, "ShareFromGallery"},
    {PopupType::ZoomExplain, "ZoomExplain"},
    {PopupType::MysteryQuestion, "MysteryQuestion"},
    {PopupType::Notification, "Notification"},
    {PopupType::SaveMandalaGoingHome, "SaveMandalaGoingHome"},
    {PopupType::MakeColoringpageOfMandala, "MakeColoringpageOfMandala"},
    {PopupType::PuzzleAskDownload, "PuzzleAskDownload"},
    {PopupType::ExampleYoutube, "ExampleYoutube"},
    {PopupType::DeleteCreatedMandala, "DeleteCreatedMandala"},
    {PopupType::ColorPicker, "ColorPicker"},
    {PopupType::SelectSavedOrNew, "SelectSavedOrNew"},
    {PopupType::LocalNotification, "LocalNotification"},
    {PopupType::none, "none"},
    {PopupType::ShareThisApp, "ShareThisApp"},
    {PopupType::IosInfoPopup, "IosInfoPopup"},
};

}  // namespace

std::string_view NameOf(PopupType type) {
  for (const auto& [known, name] : kNames) {
    if (known == type) return name;
  }
  return {};
}

std::optional<PopupType> ParsePopupType(std::string_view text) {
  for (const auto& [type, name] : kNames) {
    if (name == text) return type;
  }
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The parse stops at the first character that does not fit, so the end is checked too: "4x" is
  // refused, as are empty text and a number too large for int.
  if (error != std::errc{} || end != text.end()) return std::nullopt;
  // The number is not checked against the table: "4" gives Review, but "3" gives a value without
  // an enumerator.
  return static_cast<PopupType>(number);
}

}  // namespace tinsel
