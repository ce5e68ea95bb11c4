#pragma once
#include <nlohmann/json.hpp>

namespace pc {

class GameObject;
class Component;

/// The dump of objects and components that scenario scripts and tools read (docs/scenarios.md).
class ObjectDump {
public:
    /// name, active, activeInHierarchy, tag, layer, position, localPosition, localScale, rotation,
    /// parent and components (every registered field by class name).
    static nlohmann::json Object(const GameObject& go);
    static nlohmann::json ComponentFields(const Component& c);
    /// Every registered static value ("ActionButton.InitNum").
    static nlohmann::json Statics();
};

}  // namespace pc
