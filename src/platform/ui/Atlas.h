#pragma once
#include <string>
#include <vector>

namespace pc {

/// An atlas is a folder of the cooked art ("ui", "dog"); its pictures are named after their files.
class Atlas {
public:
    /// Picture names of the atlas in sorted order (empty for an unknown atlas). Read once per
    /// atlas until the next unload of unused assets.
    static const std::vector<std::string>& PictureNames(const std::string& atlas);
    static bool HasPicture(const std::string& atlas, const std::string& picture);
    static void Forget();
};

}  // namespace pc
