/*
 * Maps progress t to a point on an easing curve. Eased settles both ends itself, then sends the
 * curve either to tweeny through Run or to the local helpers that take an amplitude. Variants the
 * helpers lack are mirrored from them as 1 - f(1 - t).
 */
#include "engine/core/ease.h"

#include <cstdint>
#include <type_traits>

#include "engine/base/math.h"

// It needs <cmath> and <type_traits> before it.
#include <tweeny/easing.h>

namespace wm {
namespace {

template <class Curve>
float Run(float t) {
    return Curve::run(t, 0.0f, 1.0f);
}

// The library's back and bounce curves have no amplitude, so ours are built from these two.
float InBack(float t, float amplitude) {
    // The curve still ends at 1 for whatever amplitude, since (overshoot + 1) - overshoot is 1;
    // amplitude 0 leaves plain t cubed.
    const float overshoot = 1.70158f * amplitude;
    return t * t * ((overshoot + 1) * t - overshoot);
}

float OutBounce(float t, float amplitude) {
    const float value = Run<tweeny::easing::bounceOutEasing>(t);
    // The first arc climbs from 0 to 1 and must stay unscaled, or the curve would not start at 0.
    // After it only the gap below 1 is scaled: at t = 1.5 / 2.75 the value 0.75 with amplitude 0.5
    // becomes 0.875.
    const bool rebounding = t > 1 / 2.75f;
    return rebounding ? 1 - (1 - value) * amplitude : value;
}

}  // namespace

float Eased(EEase ease, float t, float amplitude) {
    // Written as a negation so that NaN also gives 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    using curve = tweeny::easing;
    switch (ease) {
        case EEase::Linear: return t;
        case EEase::InQuad: return Run<curve::quadraticInEasing>(t);
        case EEase::OutQuad: return Run<curve::quadraticOutEasing>(t);
        case EEase::InOutQuad: return Run<curve::quadraticInOutEasing>(t);
        case EEase::InCubic: return Run<curve::cubicInEasing>(t);
        case EEase::OutCubic: return Run<curve::cubicOutEasing>(t);
        case EEase::InOutCubic: return Run<curve::cubicInOutEasing>(t);
        case EEase::InSine: return Run<curve::sinusoidalInEasing>(t);
        case EEase::OutSine: return Run<curve::sinusoidalOutEasing>(t);
        case EEase::InOutSine: return Run<curve::sinusoidalInOutEasing>(t);
        case EEase::InExpo: return Run<curve::exponentialInEasing>(t);
        case EEase::OutExpo: return Run<curve::exponentialOutEasing>(t);
        case EEase::InOutExpo: return Run<curve::exponentialInOutEasing>(t);
        case EEase::InCirc: return Run<curve::circularInEasing>(t);
        case EEase::OutCirc: return Run<curve::circularOutEasing>(t);
        case EEase::InOutCirc: return Run<curve::circularInOutEasing>(t);
        case EEase::InBack: return InBack(t, amplitude);
        case EEase::OutBack: return 1 - InBack(1 - t, amplitude);
        case EEase::InOutBack:
            // Each half is a whole InBack at half height, so they meet at 0.5.
            return t < 0.5f ? InBack(2 * t, amplitude * 1.525f) / 2 : 1 - InBack(2 - 2 * t, amplitude * 1.525f) / 2;
        case EEase::InBounce: return 1 - OutBounce(1 - t, amplitude);
        case EEase::OutBounce: return OutBounce(t, amplitude);
        case EEase::InOutBounce: return Run<curve::bounceInOutEasing>(t);
        case EEase::OutElastic: return Run<curve::elasticOutEasing>(t);
    }
    return t;
}

}  // namespace wm
