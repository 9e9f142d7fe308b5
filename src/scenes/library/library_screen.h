#pragma once

namespace tinsel {

struct MainScene;

/// Adds the catalogue, the screen of categories, pages and saved work, and the contents of the saved-or-new popup.
void BuildLibrary(const MainScene& scene);

}  // namespace tinsel
