#pragma once

/// The heights of the colouring screen's lower part, in both layouts.
namespace tinsel::colouring {

/// The row of tools at the top of the sheet, and the colours, stamps or fonts under it.
inline constexpr float kToolRowHeight = 76;
inline constexpr float kPanelHeight = 212;
inline constexpr float kSheetHeight = kToolRowHeight + kPanelHeight;
/// The colour history, just above the sheet.
inline constexpr float kHistoryHeight = 52;
/// What the picture keeps clear of.
inline constexpr float kToolsHeight = kSheetHeight + kHistoryHeight;

}  // namespace tinsel::colouring
