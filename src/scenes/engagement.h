#pragma once

namespace tinsel {

struct MainScene;

/// Adverts, review and notifications, and the contents of the other-apps popup. It follows the popups, and comes before
/// anything that measures the room above the banner.
void BuildEngagement(MainScene& scene);

}  // namespace tinsel
