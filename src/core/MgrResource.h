#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/ResourceRoot.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

class AudioClip;
class Prefab;

/// Loads assets packaged in the resources folder by name and category folder, synchronously.
class MgrResource : public Component {
    PC_COMPONENT(MgrResource, Component)
public:
    /// Folder prefix + name ("Audios/button_press"), or nothing for a category outside 0..5.
    static std::optional<std::string> PathFor(const std::string& name, ResourceRoot root);

    /// The sound at PathFor(name, root); null when there is none (logged).
    std::shared_ptr<AudioClip> LoadAudioClip(const std::string& name, ResourceRoot root) const;
    /// The template document at PathFor(name, root); null when there is none (logged).
    std::shared_ptr<Prefab> LoadPrefab(const std::string& name, ResourceRoot root) const;
};

}  // namespace pc
