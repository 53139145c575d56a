/*
 * Maps an ease and a fraction of time to an eased fraction by running the matching tweeny curve
 * from 0 to 1. Evaluate settles both ends itself before it chooses a curve, and Parse turns a name
 * from content into the ease to pass to it.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

namespace engine {
namespace {
// The library's curves are objects of different types, hence the template. The end points are
// floats so that the result is a float fraction too.
template <class Curve>
float Run(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // The end points are exact, whatever rounding the curve formulas carry (the exponential
    // curves do not quite reach 0 and 1 on their own).
    if (!(t > 0.0f)) return 0.0f;
    // A NaN fails the comparison above and has already come out as 0, so from here on `t` lies
    // strictly between 0 and 1.
    if (t >= 1.0f) return 1.0f;
    using E = tweeny::easing;
    // A new ease needs its own case here; without one it reaches the last return and plays as
    // OutQuad.
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return Run(E::sinusoidalIn, t);
        case Ease::OutSine:
            return Run(E::sinusoidalOut, t);
        case Ease::InOutSine:
            return Run(E::sinusoidalInOut, t);
        // In starts slowly, Out ends slowly and InOut does both: at t = 0.5 InQuad gives 0.25,
        // OutQuad 0.75 and InOutQuad 0.5.
        case Ease::InQuad:
            return Run(E::quadraticIn, t);
        // Must stay the same curve as `kDefault`, which this switch does not consult.
        case Ease::Unset:
        case Ease::OutQuad:
            return Run(E::quadraticOut, t);
        case Ease::InOutQuad:
            return Run(E::quadraticInOut, t);
        case Ease::InCubic:
            return Run(E::cubicIn, t);
        case Ease::OutCubic:
            return Run(E::cubicOut, t);
        case Ease::InOutCubic:
            return Run(E::cubicInOut, t);
        case Ease::InQuart:
            return Run(E::quarticIn, t);
        case Ease::OutQuart:
            return Run(E::quarticOut, t);
        case Ease::InOutQuart:
            return Run(E::quarticInOut, t);
        case Ease::InQuint:
            return Run(E::quinticIn, t);
        case Ease::OutQuint:
            return Run(E::quinticOut, t);
        case Ease::InOutQuint:
            return Run(E::quinticInOut, t);
        case Ease::InExpo:
            return Run(E::exponentialIn, t);
        case Ease::OutExpo:
            return Run(E::exponentialOut, t);
        case Ease::InOutExpo:
            return Run(E::exponentialInOut, t);
        case Ease::InCirc:
            return Run(E::circularIn, t);
        case Ease::OutCirc:
            return Run(E::circularOut, t);
        case Ease::InOutCirc:
            return Run(E::circularInOut, t);
        case Ease::InElastic:
            return Run(E::elasticIn, t);
        case Ease::OutElastic:
            return Run(E::elasticOut, t);
        case Ease::InOutElastic:
            return Run(E::elasticInOut, t);
        case Ease::InBack:
            return Run(E::backIn, t);
        case Ease::OutBack:
            return Run(E::backOut, t);
        case Ease::InOutBack:
            return Run(E::backInOut, t);
        case Ease::InBounce:
            return Run(E::bounceIn, t);
        case Ease::OutBounce:
            return Run(E::bounceOut, t);
        case Ease::InOutBounce:
            return Run(E::bounceInOut, t);
    }
    // Reached only by a number cast to Ease that matches no enumerator.
    return Run(E::quadraticOut, t);
}

std::optional<Ease> Easing::Parse(std::string_view name) {
    return Enum::TryParse<Ease>(name);
}

}  // namespace engine
