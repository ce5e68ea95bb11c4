#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pc {

/// Turns authored content documents into the cooked bundles and resources the game loads.
/// Every step raises DocumentError naming the file at fault.
class ContentCooker {
public:
    /// Merges scene fragments (in the given order) into a scene bundle. A fragment may name shared
    /// fragments (`"include": NAME` or a list of names): each is SharedFolder/NAME.json beside the
    /// scene's folder, merged in its place before the fragment's own content.
    static nlohmann::json CookScene(const std::string& scene, const std::vector<std::string>& fragments);
    /// The folder beside the scene folders that holds the fragments scenes share; it is not a scene.
    static constexpr const char* SharedFolder = "_shared";
    /// Wraps a template source ({"object": ...}) as a bundle whose only asset is the template.
    static nlohmann::json CookTemplate(const std::string& name, const std::string& source);
    /// Checks a resource document ({"object": ...}) and returns it as it will be shipped.
    static nlohmann::json CookResource(const std::string& source);
    /// Writes JSON atomically (temporary file, then rename).
    static void Write(const nlohmann::json& doc, const std::string& out);
};

}  // namespace pc
