#pragma once

namespace tinsel {

/// The sorting orders of what the host itself shows, all above the app's own screens.
inline constexpr int kBannerOrder = 10000;
inline constexpr int kKeyboardOrder = 10010;
inline constexpr int kHostSheetOrder = 10020;
inline constexpr int kNoticeOrder = 10030;

}  // namespace tinsel
