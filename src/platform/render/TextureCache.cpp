#include "platform/render/TextureCache.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/scene/AssetCaches.h"
#include "platform/scene/ContentPaths.h"
#include "platform/services/Log.h"

namespace pc {

TextureCache& TextureCache::Get() {
    static TextureCache* cache = new TextureCache();
    return *cache;
}

TextureCache::TextureCache() {
    AssetCaches::Register("textures", [this](bool aggressive) { return Trim(aggressive); });
}

std::string TextureCache::ArtPath(const std::string& name) { return ContentPaths::Art() + "/" + name + ".png"; }

std::shared_ptr<Texture> TextureCache::Art(const std::string& name) {
    if (name.empty()) return nullptr;
    return File(ArtPath(name));
}

std::shared_ptr<Texture> TextureCache::File(const std::string& path) {
    if (auto it = m_Textures.find(path); it != m_Textures.end()) return it->second;
    if (m_Failed.count(path)) return nullptr;
    std::string error;
    std::shared_ptr<Texture> t = Texture::FromFile(path, error);
    if (!t) {
        m_Failed.insert(path);
        Log::Error(error);
        return nullptr;
    }
    m_Textures.emplace(path, t);
    return t;
}

std::size_t TextureCache::Trim(bool) {
    std::size_t dropped = 0;
    for (auto it = m_Textures.begin(); it != m_Textures.end();) {
        if (it->second.use_count() == 1) {
            it = m_Textures.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    m_Failed.clear();
#ifdef __GLIBC__
    // Pictures are the largest blocks the game frees; glibc keeps freed heap pages for the next
    // allocation unless asked to give them back, and a scene change is the moment to ask.
    if (dropped > 0) malloc_trim(0);
#endif
    return dropped;
}

void TextureCache::Clear() {
    m_Textures.clear();
    m_Failed.clear();
}

}  // namespace pc
