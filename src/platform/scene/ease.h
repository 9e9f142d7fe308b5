#pragma once

namespace tinsel {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// How far along a move is when `t` of its time has passed: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace tinsel
