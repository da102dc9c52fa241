#pragma once

#include "engine/base/enum_names.h"

namespace wm {

BOOST_DEFINE_ENUM_CLASS(EEase, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine,
                        InOutSine, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack,
                        InBounce, OutBounce, InOutBounce, OutElastic)

/// The curve's value at `t`: exactly 0 at 0 and 1 at 1. `amplitude` scales the overshoot of the back curves and
/// the rebounds of OutBounce.
float Eased(EEase ease, float t, float amplitude = 1);

}  // namespace wm
