#pragma once
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// Force: spread over the next physics step (newtons). Impulse: a change of momentum at once.
enum class ForceMode2D { Force, Impulse };

template <>
struct EnumNames<ForceMode2D> {
    static constexpr std::pair<ForceMode2D, const char*> items[] = {{ForceMode2D::Force, "Force"},
                                                                    {ForceMode2D::Impulse, "Impulse"}};
};

}  // namespace pc
