#pragma once
#include <cstdint>

#include "platform/scene/EnumNames.h"

namespace pc {

/// The folder of the resources a packaged asset is read from.
enum class ResourceRoot : std::int32_t {
    Root = 0,           ///< the name alone
    JsonRoot = 1,       ///< "Jsons/"
    PrefabRoot = 2,     ///< "Prefabs/"
    AnimationRoot = 3,  ///< "Animations/"
    TextureRoot = 4,    ///< "Textures/"
    AudioRoot = 5,      ///< "Audios/"
};

template <>
struct EnumNames<ResourceRoot> {
    static constexpr std::pair<ResourceRoot, const char*> items[] = {{ResourceRoot::Root, "Root"},
                                                                     {ResourceRoot::JsonRoot, "JsonRoot"},
                                                                     {ResourceRoot::PrefabRoot, "PrefabRoot"},
                                                                     {ResourceRoot::AnimationRoot, "AnimationRoot"},
                                                                     {ResourceRoot::TextureRoot, "TextureRoot"},
                                                                     {ResourceRoot::AudioRoot, "AudioRoot"}};
};

}  // namespace pc
