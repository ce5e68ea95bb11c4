#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// What the back key does in a scene (QuitApp's `_BackType`).
enum class BackType : std::int32_t { Defult = 0, Quit = 1, Title = 2, EXP = 3 };

template <>
struct EnumNames<BackType> {
    static constexpr std::pair<BackType, const char*> items[] = {
        {BackType::Defult, "Defult"}, {BackType::Quit, "Quit"}, {BackType::Title, "Title"}, {BackType::EXP, "EXP"}};
};

}  // namespace pc
