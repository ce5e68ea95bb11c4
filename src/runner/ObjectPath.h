#pragma once
#include <optional>
#include <string>
#include <vector>

namespace pc {

class GameObject;
class Component;
class ClassInfo;

/// Finds objects for scenario scripts:
///   /A/B/C                 names from a scene root (persistent objects too), inactive ones included
///   @Type                  the first object with a component of that class (subclasses match)
///   @Type.field / .field[i] the object a reference field of that component points to
///   @Type[field=VALUE]     the first object whose component has that field value (enums by name)
///   #Tag                   the first object with that tag
/// Any form may end in /Child/Path to step down to a descendant.
class ObjectPath {
public:
    /// Raises std::invalid_argument when the path is malformed (a bad script).
    static void CheckSyntax(const std::string& path);
    /// The object, or nullptr with `why` telling what was missing.
    static GameObject* Resolve(const std::string& path, std::string* why = nullptr);
    /// The first component of the object whose class is (or derives from) the named class.
    static Component* FindComponent(GameObject& go, const std::string& className);
    /// Every object of the active scene and the persistent set, depth first.
    static std::vector<GameObject*> AllObjects();
};

}  // namespace pc
