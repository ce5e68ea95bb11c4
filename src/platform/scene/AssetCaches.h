#pragma once
#include <functional>
#include <string>
#include <vector>

namespace pc {

/// The engine's asset caches (pictures, clips, documents). Unloading unused assets asks each
/// cache to drop what nothing holds any more; collecting garbage does the same and also drops
/// spare capacity.
class AssetCaches {
public:
    /// trim(aggressive) returns how many entries it dropped.
    static void Register(std::string name, std::function<std::size_t(bool aggressive)> trim);
    static std::size_t UnloadUnusedAssets();
    static std::size_t CollectGarbage();
};

}  // namespace pc
