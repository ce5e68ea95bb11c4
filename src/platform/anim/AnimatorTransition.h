#pragma once
#include <vector>

#include "platform/scene/EnumNames.h"

namespace pc {

/// If/IfNot test a bool or trigger; the others compare an int or float with the threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumNames<ConditionMode> {
    static constexpr std::pair<ConditionMode, const char*> items[] = {
        {ConditionMode::If, "If"},     {ConditionMode::IfNot, "IfNot"},   {ConditionMode::Greater, "Greater"},
        {ConditionMode::Less, "Less"}, {ConditionMode::Equals, "Equals"}, {ConditionMode::NotEqual, "NotEqual"}};
};

struct AnimatorCondition {
    int parameter = 0;  ///< index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

/// A way out of a state (or out of any state) taken when every condition holds and, with an
/// exit time, the state's normalised time has reached it.
struct AnimatorTransition {
    static constexpr int AnyState = -1;
    int from = AnyState;  ///< state index, or AnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                ///< normalised time of the source state
    float duration = 0;                ///< kept for the record; states switch at once
    float offset = 0;                  ///< normalised time the destination starts at
    bool canTransitionToSelf = false;  ///< Any State transitions only
};

}  // namespace pc
