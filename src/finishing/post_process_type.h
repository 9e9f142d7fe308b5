#pragma once

namespace tinsel {

/// A kind of change to the effect settings, and a tab of the effects screen.
enum class PostProcessType { NONE, EFFECT, OUTLINE, COLORFILTER, VIGNETTE };

}  // namespace tinsel
