#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pc {

/// Turns authored content documents into the cooked bundles and resources the game loads.
/// Every step raises DocumentError naming the file at fault.
class ContentCooker {
public:
    /// Merges scene fragments (in the given order) into a scene bundle.
    static nlohmann::json CookScene(const std::string& scene, const std::vector<std::string>& fragments);
    /// Wraps a template source ({"object": ...}) as a bundle whose only asset is the template.
    static nlohmann::json CookTemplate(const std::string& name, const std::string& source);
    /// Checks a resource document ({"object": ...}) and returns it as it will be shipped.
    static nlohmann::json CookResource(const std::string& source);
    /// Writes JSON atomically (temporary file, then rename).
    static void Write(const nlohmann::json& doc, const std::string& out);
};

}  // namespace pc
