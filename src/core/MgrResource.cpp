/*
 * Maps a name and a folder category to a resource path and loads the asset found there. Both
 * loaders go through PathFor, so the folder prefixes are kept in one place.
 */
#include "core/MgrResource.h"

#include "platform/audio/AudioClip.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"

namespace pc {

PC_REGISTER(MgrResource) {}

std::optional<std::string> MgrResource::PathFor(const std::string& name, ResourceRoot root) {
    switch (root) {
        case ResourceRoot::Root: return name;
        case ResourceRoot::JsonRoot: return "Jsons/" + name;
        case ResourceRoot::PrefabRoot: return "Prefabs/" + name;
        case ResourceRoot::AnimationRoot: return "Animations/" + name;
        case ResourceRoot::TextureRoot: return "Textures/" + name;
        case ResourceRoot::AudioRoot: return "Audios/" + name;
    }
    // Reached when an integer outside the enumerators was cast to ResourceRoot, for instance 6.
    // The loaders then return null without asking Resources.
    return std::nullopt;
}

std::shared_ptr<AudioClip> MgrResource::LoadAudioClip(const std::string& name, ResourceRoot root) const {
    auto path = PathFor(name, root);
    return path ? Resources::LoadAudioClip(*path) : nullptr;
}

std::shared_ptr<Prefab> MgrResource::LoadPrefab(const std::string& name, ResourceRoot root) const {
    auto path = PathFor(name, root);
    return path ? Resources::LoadPrefab(*path) : nullptr;
}

}  // namespace pc
