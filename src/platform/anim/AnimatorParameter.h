#pragma once
#include <string>

#include "platform/scene/EnumNames.h"

namespace pc {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::pair<AnimatorParameterType, const char*> items[] = {
        {AnimatorParameterType::Bool, "bool"},
        {AnimatorParameterType::Int, "int"},
        {AnimatorParameterType::Float, "float"},
        {AnimatorParameterType::Trigger, "trigger"}};
};

/// A named value of a state machine. Every type is held as a float (flags as 0 or 1).
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;
};

}  // namespace pc
