#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/render/Texture.h"

namespace pc {

/// Pictures by file, shared by every renderer and widget that shows them. Unloading unused assets
/// drops the pictures nothing holds any more. A picture that cannot be read is reported once
/// (naming the file) until the next unload.
class TextureCache {
public:
    static TextureCache& Get();

    /// A cooked art picture by name: "stable/dog_idle" is <art>/stable/dog_idle.png.
    std::shared_ptr<Texture> Art(const std::string& name);
    /// A picture by file path.
    std::shared_ptr<Texture> File(const std::string& path);
    /// The file an art name stands for.
    static std::string ArtPath(const std::string& name);

    std::size_t Trim(bool aggressive);
    std::size_t Size() const { return m_Textures.size(); }
    void Clear();

private:
    TextureCache();
    std::map<std::string, std::shared_ptr<Texture>> m_Textures;
    std::set<std::string> m_Failed;
};

}  // namespace pc
