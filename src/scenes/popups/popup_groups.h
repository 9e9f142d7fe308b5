#pragma once

namespace tinsel {

struct MainScene;

/// The questions and messages about the user's pictures.
void BuildWorkPopups(const MainScene& scene);

/// The popups that recommend, explain or ask for a rating.
void BuildPromotionPopups(const MainScene& scene);

/// The popups that show while their objects are active, the privacy policy among them.
void BuildDirectPopups(const MainScene& scene);

}  // namespace tinsel
