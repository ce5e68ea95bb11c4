#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pc {

class Document;
class GameObject;

/// Builds objects from the "objects" of a content document. Everything is made detached, filled
/// and its references resolved before anything is attached, so a bad document leaves nothing
/// behind: the DocumentError names the file, the object path and the field.
class Instantiator {
public:
    /// Builds every object description in `objects` (an array) into detached roots.
    static std::vector<std::unique_ptr<GameObject>> Build(const std::shared_ptr<const Document>& doc,
                                                          const nlohmann::json& objects);
    /// Builds one object description (a template's root).
    static std::unique_ptr<GameObject> BuildOne(const std::shared_ptr<const Document>& doc,
                                                const nlohmann::json& object);
};

}  // namespace pc
