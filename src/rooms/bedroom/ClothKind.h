#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "platform/scene/EnumNames.h"

namespace pc {

/// The bedroom prince's outfit. Cloth0 is the one he enters and leaves in, Cloth1 the one he
/// wears after washing, Cloth2 to Cloth4 the wardrobe's.
enum class ClothKind : std::int32_t { Cloth0 = 0, Cloth1 = 1, Cloth2 = 2, Cloth3 = 3, Cloth4 = 4 };

template <>
struct EnumNames<ClothKind> {
    static constexpr std::pair<ClothKind, const char*> items[] = {{ClothKind::Cloth0, "Cloth0"},
                                                                  {ClothKind::Cloth1, "Cloth1"},
                                                                  {ClothKind::Cloth2, "Cloth2"},
                                                                  {ClothKind::Cloth3, "Cloth3"},
                                                                  {ClothKind::Cloth4, "Cloth4"}};
};

/// The outfit's name in lower case ("cloth2"): the dressing templates are named after it.
inline std::string ClothTemplateName(ClothKind cloth) { return "cloth" + std::to_string(static_cast<int>(cloth)); }

}  // namespace pc
