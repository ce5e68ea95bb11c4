/*
 * Lists the .png files of an atlas folder on first request and answers later ones from a
 * process-wide map. Names are kept sorted because HasPicture looks them up by binary search. The
 * map is emptied by Forget or by the callback registered with AssetCaches.
 */
#include "platform/ui/Atlas.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/scene/AssetCaches.h"
#include "platform/scene/ContentPaths.h"

namespace pc {
namespace {
std::map<std::string, std::vector<std::string>>& Listings() {
    static auto* listings = [] {
        auto* l = new std::map<std::string, std::vector<std::string>>();
        // Registered once, together with the map's creation; the callback reports how many
        // listings it dropped.
        AssetCaches::Register("atlas listings", [l](bool) {
            std::size_t n = l->size();
            l->clear();
            return n;
        });
        return l;
    }();
    return *listings;
}
}  // namespace

// The reference points into the map: listing other atlases leaves it valid, clearing the listings
// does not.
const std::vector<std::string>& Atlas::PictureNames(const std::string& atlas) {
    auto& listings = Listings();
    if (auto it = listings.find(atlas); it != listings.end()) return it->second;
    std::vector<std::string> names;
    std::error_code ec;
    if (!atlas.empty() && atlas.find("..") == std::string::npos) {
        // With ec, a folder that cannot be opened yields no entries instead of throwing. That
        // empty result is cached too, so a folder added later shows up only after a clear.
        for (const auto& entry : std::filesystem::directory_iterator(ContentPaths::Art() + "/" + atlas, ec)) {
            if (!entry.is_regular_file(ec) || entry.path().extension() != ".png") continue;
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return listings.emplace(atlas, std::move(names)).first->second;
}

bool Atlas::HasPicture(const std::string& atlas, const std::string& picture) {
    const auto& names = PictureNames(atlas);
    return std::binary_search(names.begin(), names.end(), picture);
}

void Atlas::Forget() { Listings().clear(); }

}  // namespace pc
