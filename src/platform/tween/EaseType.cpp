/*
 * Turns linear progress into eased progress and looks up curves by name. Most curves are built
 * from a small "in" function: the "out" form is that function mirrored as 1 - in(1 - t), and InOut
 * joins both halves. Ease pins the two ends before choosing a curve, so the helpers matter for
 * values strictly between 0 and 1.
 */
#include "platform/tween/EaseType.h"

#include <cctype>
#include <cmath>
#include <string>

#include "platform/math/Mathf.h"

namespace pc {
namespace {

constexpr float kBack = 1.70158f;

// Four parabolas with low points at 0.75, 0.9375 and 0.984375 after the first. Since d * d equals
// n, each piece reaches 1 at its border: at t = 2 / d the second gives 0.25 + 0.75. Changing one
// constant breaks these joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Plays the curve at double speed and half height, then its mirror image. With InPow2, 0.25 gives
// 0.125 and 0.75 gives 0.875. The halves meet at 0.5 provided that in(1) is 1.
float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float InPow2(float t) { return t * t; }
float InPow3(float t) { return t * t * t; }
float InPow4(float t) { return t * t * t * t; }
float InPow5(float t) { return t * t * t * t * t; }
// The max keeps rounding from handing sqrt a negative number, which would give NaN.
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// Goes below 0 while t is under s / (s + 1), then climbs to 1; a larger s dips deeper. With kBack
// the lowest value is about -0.1.
float InBackFor(float t, float s) { return (s + 1) * t * t * t - s * t * t; }
float InBack(float t) { return InBackFor(t, kBack); }
// This dips to about -0.2, which InOut halves, so the in-out form overshoots about as far as the
// plain one.
float InBackWide(float t) { return InBackFor(t, kBack * 1.525f); }
// Without the test the curve would start at 2^-10, about 0.001, instead of 0.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
// A sine wave under an envelope that doubles with each tenth of t. The period is measured in those
// tenths, so 3 means one full swing per 0.3 of t.
float InElasticCore(float t, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * Mathf::Pi / period));
}

}  // namespace

// Progress outside the range is held at 0 or 1, so callers may pass a value slightly past either
// end.
float Ease(EaseType type, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (type) {
        case EaseType::Linear: return t;
        case EaseType::Spring: {
            float u = 1 - t;
            // Both the swing and the extra stretch carry a factor of u, the progress still to go,
            // so they fade out and the curve settles on 1.
            return (std::sin(t * Mathf::Pi * (0.2f + 2.5f * t * t * t)) * std::pow(u, 2.2f) + t) * (1 + 1.2f * u);
        }
        case EaseType::EaseInQuad: return InPow2(t);
        case EaseType::EaseOutQuad: return 1 - InPow2(1 - t);
        case EaseType::EaseInOutQuad: return InOut(t, InPow2);
        case EaseType::EaseInCubic: return InPow3(t);
        case EaseType::EaseOutCubic: return 1 - InPow3(1 - t);
        case EaseType::EaseInOutCubic: return InOut(t, InPow3);
        case EaseType::EaseInQuart: return InPow4(t);
        case EaseType::EaseOutQuart: return 1 - InPow4(1 - t);
        case EaseType::EaseInOutQuart: return InOut(t, InPow4);
        case EaseType::EaseInQuint: return InPow5(t);
        case EaseType::EaseOutQuint: return 1 - InPow5(1 - t);
        case EaseType::EaseInOutQuint: return InOut(t, InPow5);
        case EaseType::EaseInSine: return 1 - std::cos(t * Mathf::Pi / 2);
        case EaseType::EaseOutSine: return std::sin(t * Mathf::Pi / 2);
        case EaseType::EaseInOutSine: return (1 - std::cos(Mathf::Pi * t)) / 2;
        case EaseType::EaseInExpo: return InExpo(t);
        case EaseType::EaseOutExpo: return 1 - InExpo(1 - t);
        case EaseType::EaseInOutExpo: return InOut(t, InExpo);
        case EaseType::EaseInCirc: return InCirc(t);
        case EaseType::EaseOutCirc: return 1 - InCirc(1 - t);
        case EaseType::EaseInOutCirc: return InOut(t, InCirc);
        case EaseType::EaseInBounce: return 1 - OutBounce(1 - t);
        case EaseType::EaseOutBounce: return OutBounce(t);
        case EaseType::EaseInOutBounce:
            // InOut expects an "in" curve and the bounce is written as an "out" curve, so the
            // halves are spelled out here. At 0.25 this is (1 - 0.765625) / 2, about 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case EaseType::EaseInBack: return InBack(t);
        case EaseType::EaseOutBack: return 1 - InBack(1 - t);
        case EaseType::EaseInOutBack: return InOut(t, InBackWide);
        case EaseType::EaseInElastic: return InElasticCore(t, 3);
        case EaseType::EaseOutElastic: return 1 - InElasticCore(1 - t, 3);
        case EaseType::EaseInOutElastic:
            return t < 0.5f ? InElasticCore(2 * t, 4.5f) / 2 : 1 - InElasticCore(2 - 2 * t, 4.5f) / 2;
    }
    // Reached for a value outside the enum, which then behaves as linear.
    return t;
}

// Lowers both the wanted name and each label and returns the first match, so "EASEOUTBACK" finds
// EaseOutBack. An unknown name gives an empty optional.
std::optional<EaseType> EaseFromName(std::string_view name) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        // The cast matters because tolower is undefined for negative values, which a plain char
        // can hold.
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    const std::string wanted = lower(name);
    for (const auto& [value, label] : EnumNames<EaseType>::items)
        if (lower(label) == wanted) return value;
    return std::nullopt;
}

}  // namespace pc
