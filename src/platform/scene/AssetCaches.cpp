/*
 * Keeps named trim callbacks in registration order and runs them all, adding up what they dropped;
 * the two public calls differ only in the flag they pass.
 */
#include "platform/scene/AssetCaches.h"

#include "platform/scene/Guard.h"

namespace pc {
namespace {
struct CacheEntry {
    std::string name;
    std::function<std::size_t(bool)> trim;
};
std::vector<CacheEntry>& Caches() {
    static std::vector<CacheEntry> caches;
    return caches;
}
std::size_t TrimAll(bool aggressive) {
    std::size_t dropped = 0;
    // The total grows only once trim returns, so a callback that throws adds nothing.
    for (auto& c : Caches()) Guarded("cache " + c.name, [&] { dropped += c.trim(aggressive); });
    return dropped;
}
}  // namespace

void AssetCaches::Register(std::string name, std::function<std::size_t(bool)> trim) {
    Caches().push_back({std::move(name), std::move(trim)});
}

std::size_t AssetCaches::UnloadUnusedAssets() { return TrimAll(false); }
std::size_t AssetCaches::CollectGarbage() { return TrimAll(true); }

}  // namespace pc
