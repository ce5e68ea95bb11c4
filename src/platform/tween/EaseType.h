/*
 * Declares the easing curves, their text names and the two functions that use them. The enum, the
 * name table and the switch in Ease must stay in step: a curve without a table row cannot be found
 * by name, and one without a case runs as linear.
 */
#pragma once
#include <optional>
#include <string_view>

#include "platform/scene/EnumNames.h"

namespace pc {

/// The shape of a tween's progress over its time.
enum class EaseType {
    Linear,
    // Has a single form, unlike the families below, which each come as in, out and in-out.
    Spring,
    // In forms start slowly and speed up: at t = 0.5 this one has reached 0.25.
    EaseInQuad,
    // Out forms mirror the in form, fast first and slow at the end: 0.75 at t = 0.5.
    EaseOutQuad,
    // In-out forms run the in shape up to the midpoint and its mirror after it.
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    // The steepest of the power curves: 0.03125 at t = 0.5.
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    // Bounces stay within 0 and 1, touching the limit several times on the way.
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    // Dips below 0 before it rises, so a tweened value first moves away from its goal.
    EaseInBack,
    // Passes 1 and comes back, so values that must not exceed their goal need another curve.
    EaseOutBack,
    EaseInOutBack,
    // Swings to both sides of 0 with growing strength before it reaches 1.
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
};

// Specialises the shared name template, which lets EaseFromName walk the table.
template <>
struct EnumNames<EaseType> {
    // Labels must differ in more than letter case, because the lookup lowers them and takes the
    // first match.
    static constexpr std::pair<EaseType, const char*> items[] = {
        {EaseType::Linear, "linear"},
        {EaseType::Spring, "spring"},
        {EaseType::EaseInQuad, "easeInQuad"},
        {EaseType::EaseOutQuad, "easeOutQuad"},
        {EaseType::EaseInOutQuad, "easeInOutQuad"},
        {EaseType::EaseInCubic, "easeInCubic"},
        {EaseType::EaseOutCubic, "easeOutCubic"},
        {EaseType::EaseInOutCubic, "easeInOutCubic"},
        {EaseType::EaseInQuart, "easeInQuart"},
        {EaseType::EaseOutQuart, "easeOutQuart"},
        {EaseType::EaseInOutQuart, "easeInOutQuart"},
        {EaseType::EaseInQuint, "easeInQuint"},
        {EaseType::EaseOutQuint, "easeOutQuint"},
        {EaseType::EaseInOutQuint, "easeInOutQuint"},
        {EaseType::EaseInSine, "easeInSine"},
        {EaseType::EaseOutSine, "easeOutSine"},
        {EaseType::EaseInOutSine, "easeInOutSine"},
        {EaseType::EaseInExpo, "easeInExpo"},
        {EaseType::EaseOutExpo, "easeOutExpo"},
        {EaseType::EaseInOutExpo, "easeInOutExpo"},
        {EaseType::EaseInCirc, "easeInCirc"},
        {EaseType::EaseOutCirc, "easeOutCirc"},
        {EaseType::EaseInOutCirc, "easeInOutCirc"},
        {EaseType::EaseInBounce, "easeInBounce"},
        {EaseType::EaseOutBounce, "easeOutBounce"},
        {EaseType::EaseInOutBounce, "easeInOutBounce"},
        {EaseType::EaseInBack, "easeInBack"},
        {EaseType::EaseOutBack, "easeOutBack"},
        {EaseType::EaseInOutBack, "easeInOutBack"},
        {EaseType::EaseInElastic, "easeInElastic"},
        {EaseType::EaseOutElastic, "easeOutElastic"},
        {EaseType::EaseInOutElastic, "easeInOutElastic"},
    };
};

/// Eased progress for t in [0, 1]: 0 at 0 and 1 at 1; Back, Elastic and Spring overshoot between.
float Ease(EaseType type, float t);
/// By name ("linear", "easeOutBack"); letter case does not matter.
std::optional<EaseType> EaseFromName(std::string_view name);

}  // namespace pc
