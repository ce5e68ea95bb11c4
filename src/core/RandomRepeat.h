#pragma once
#include <cstdint>
#include <functional>

#include "platform/scene/Ref.h"

namespace pc {

class GameObject;

/// One entry of MgrTool's random repeats: fires Action again and again, Interval seconds apart
/// (drawn anew from [Min, Max] after each firing), while Owner lives.
struct RandomRepeat {
    Ref<GameObject> Owner;
    std::function<void()> Action;
    float Elapsed = 0;
    float Interval = 0;
    float Min = 0;
    float Max = 0;
    /// Tells entries apart while an action changes the list.
    std::uint64_t Serial = 0;
};

}  // namespace pc
