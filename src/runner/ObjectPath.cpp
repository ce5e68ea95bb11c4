/*
 * Finds objects from a textual path in two stages: Parse splits the text into a Parsed without
 * looking at the scene, then Resolve searches the world with it. Malformed text leaves Parse as
 * std::invalid_argument, which CheckSyntax lets through and Resolve turns into a nullptr with a
 * reason. Reference fields are followed through their JSON form, a string holding an absolute
 * path, which goes back through the same name lookup as a path typed in a script. Each call
 * searches afresh and caches nothing.
 */
#include "runner/ObjectPath.h"

#include <functional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/scene/ClassRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace pc {
namespace {

// The pieces of one path. The filter and fields are filled for Kind::Type alone, and below stays
// empty for Kind::Absolute, whose head keeps the whole path after the leading slash.
struct Parsed {
    enum class Kind { Absolute, Type, Tag } kind = Kind::Absolute;
    std::string head;  // names path, class name or tag
    std::string filterField;
    std::string filterValue;
    bool hasFilter = false;
    // The int is the index, or -1 when the field was written without one.
    std::vector<std::pair<std::string, int>> fields;  // .field or .field[i]
    std::string below;                                // trailing /Child/Path
};

// Reads the path from left to right; the first character picks the form. For example,
// "@Door[id=3].targets[1]/Lock" gives head "Door", filter id = "3", one field ("targets", 1) and
// below "Lock".
Parsed Parse(const std::string& path) {
    if (path.empty()) throw std::invalid_argument("empty object path");
    Parsed p;
    if (path[0] == '/') {
        if (path.size() < 2) throw std::invalid_argument("object path \"" + path + "\" names no object");
        p.head = path.substr(1);
        return p;
    }
    if (path[0] == '#') {
        p.kind = Parsed::Kind::Tag;
        std::size_t slash = path.find('/');
        p.head = path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
        if (slash != std::string::npos) p.below = path.substr(slash + 1);
        if (p.head.empty()) throw std::invalid_argument("object path \"" + path + "\" has an empty tag");
        return p;
    }
    if (path[0] != '@') throw std::invalid_argument("object path \"" + path + "\" must start with '/', '@' or '#'");
    p.kind = Parsed::Kind::Type;
    std::size_t i = 1;
    // Reads letters, digits and underscores from i and leaves i just behind them, so the calls
    // below must come in the order of the text. The cast to unsigned char is needed because
    // isalnum is undefined for negative char values.
    auto ident = [&](const char* what) {
        std::size_t start = i;
        while (i < path.size() && (std::isalnum(static_cast<unsigned char>(path[i])) || path[i] == '_')) ++i;
        if (i == start)
            throw std::invalid_argument("object path \"" + path + "\": expected " + what + " at " +
                                        std::to_string(start));
        return path.substr(start, i - start);
    };
    p.head = ident("a class name");
    if (i < path.size() && path[i] == '[') {
        ++i;
        p.filterField = ident("a field name");
        if (i >= path.size() || path[i] != '=')
            throw std::invalid_argument("object path \"" + path + "\": expected '=' in the filter");
        ++i;
        // The value runs to the first ']', so it may hold dots, slashes or spaces, or be empty,
        // but cannot contain ']' itself.
        std::size_t close = path.find(']', i);
        if (close == std::string::npos) throw std::invalid_argument("object path \"" + path + "\": missing ']'");
        p.filterValue = path.substr(i, close - i);
        p.hasFilter = true;
        i = close + 1;
    }
    while (i < path.size() && path[i] == '.') {
        ++i;
        std::string field = ident("a field name");
        int index = -1;
        if (i < path.size() && path[i] == '[') {
            std::size_t close = path.find(']', i);
            if (close == std::string::npos) throw std::invalid_argument("object path \"" + path + "\": missing ']'");
            try {
                index = std::stoi(path.substr(i + 1, close - i - 1));
            } catch (const std::exception&) {
                // stoi can also throw std::out_of_range, which Resolve does not catch; rethrowing
                // as invalid_argument keeps one error type for every malformed path.
                throw std::invalid_argument("object path \"" + path + "\": bad index");
            }
            // Negative numbers must be refused because -1 already means "no index".
            if (index < 0) throw std::invalid_argument("object path \"" + path + "\": bad index");
            i = close + 1;
        }
        p.fields.emplace_back(field, index);
    }
    if (i < path.size()) {
        if (path[i] != '/')
            throw std::invalid_argument("object path \"" + path + "\": unexpected '" + path.substr(i, 1) + "'");
        p.below = path.substr(i + 1);
    }
    return p;
}

// Compares by the JSON type of the value, not by its spelling: a numeric 3 matches both "3" and
// "3.0", and text that is no number matches no number. For booleans the second test matters, since
// without it any word other than "true" would match false.
bool ValueMatches(const nlohmann::json& value, const std::string& text) {
    if (value.is_string()) return value.get<std::string>() == text;
    if (value.is_boolean()) return (text == "true") == value.get<bool>() && (text == "true" || text == "false");
    if (value.is_number()) {
        try {
            return std::stod(text) == value.get<double>();
        } catch (const std::exception&) {
            return false;
        }
    }
    return value.dump() == text;
}

// Splits "A/B/C" into root name "A" and rest "B/C". Several roots may share a name, so a root that
// lacks the rest does not end the search; the first one that has it wins, and later roots are
// skipped through the check on found.
GameObject* ByNames(const std::string& names) {
    std::string rootName = names.substr(0, names.find('/'));
    std::string rest = names.find('/') == std::string::npos ? "" : names.substr(names.find('/') + 1);
    GameObject* found = nullptr;
    World::Get().ForEachRoot([&](GameObject& root) {
        if (found || root.Name() != rootName) return;
        GameObject* g = rest.empty() ? &root : root.FindChild(rest);
        if (g) found = g;
    });
    return found;
}

// Accepts only a string that starts with '/' and has something after it. Null, numbers, arrays and
// other strings give nullptr, which Resolve reports as pointing at no object.
GameObject* FollowReference(const nlohmann::json& value) {
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        return s.size() > 1 && s[0] == '/' ? ByNames(s.substr(1)) : nullptr;
    }
    return nullptr;
}

}  // namespace

void ObjectPath::CheckSyntax(const std::string& path) {
    // Called for its exception; it also rejects the empty path, which reading path[0] on the next
    // line relies on.
    Parse(path);
    if (path[0] == '@' || path[0] == '#') {
        Parsed p = Parse(path);
        // Class names can be checked without a scene because they come from the registry. Field
        // names are not looked up here, so an unknown one shows up in Resolve.
        if (p.kind == Parsed::Kind::Type && !ClassRegistry::Get().Find(p.head))
            throw std::invalid_argument("object path \"" + path + "\": no component class named " + p.head);
    }
}

// Lists each parent before its children, root by root. This order decides which object is "the
// first" for the tag and type searches in Resolve. The pointers do not own the objects.
std::vector<GameObject*> ObjectPath::AllObjects() {
    std::vector<GameObject*> out;
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        out.push_back(&g);
        for (const auto& c : g.Children()) walk(*c);
    };
    World::Get().ForEachRoot(walk);
    return out;
}

Component* ObjectPath::FindComponent(GameObject& go, const std::string& className) {
    const ClassInfo* cls = ClassRegistry::Get().Find(className);
    return cls ? go.GetComponent(*cls) : nullptr;
}

// Writes to why only on failure, so a caller's text stays untouched when an object is found.
GameObject* ObjectPath::Resolve(const std::string& path, std::string* why) {
    auto fail = [&](const std::string& text) -> GameObject* {
        if (why) *why = text;
        return nullptr;
    };
    Parsed p;
    try {
        p = Parse(path);
    } catch (const std::invalid_argument& e) {
        return fail(e.what());
    }
    GameObject* go = nullptr;
    if (p.kind == Parsed::Kind::Absolute) {
        go = ByNames(p.head);
        if (!go) return fail("no object at " + path);
        return go;
    }
    if (p.kind == Parsed::Kind::Tag) {
        for (GameObject* g : AllObjects())
            if (g->Tag() == p.head) {
                go = g;
                break;
            }
        if (!go) return fail("no object tagged \"" + p.head + "\"");
    } else {
        const ClassInfo* cls = ClassRegistry::Get().Find(p.head);
        if (!cls) return fail("no component class named " + p.head);
        Component* comp = nullptr;
        for (GameObject* g : AllObjects()) {
            for (const auto& c : g->Components()) {
                // IsA lets subclasses match. Components being removed are passed over, so the
                // search can go on to a live one.
                if (!c->Class().IsA(*cls) || c->IsBeingRemoved()) continue;
                if (p.hasFilter) {
                    // The field is looked up on the component's own class, so a filter may name a
                    // field that only a subclass has. A component without the field is no match
                    // rather than an error.
                    const FieldInfo* f = c->Class().FindField(p.filterField);
                    if (!f || !ValueMatches(f->write(*c), p.filterValue)) continue;
                }
                comp = c.get();
                break;
            }
            if (comp) break;
        }
        if (!comp)
            return fail("no object with a " + p.head +
                        (p.hasFilter ? " whose " + p.filterField + " is " + p.filterValue : std::string()));
        go = comp->GetGameObject();
        // Each step reads a field of comp and moves go to the object it refers to; with no fields,
        // go stays the component's owner.
        for (const auto& [field, index] : p.fields) {
            const FieldInfo* f = comp->Class().FindField(field);
            if (!f) return fail(comp->ClassName() + " has no field " + field);
            nlohmann::json v = f->write(*comp);
            if (index >= 0) {
                // An index on a value that is not an array fails just like one past the end.
                if (!v.is_array() || static_cast<std::size_t>(index) >= v.size())
                    return fail(comp->ClassName() + "." + field + " has no element " + std::to_string(index));
                v = v[static_cast<std::size_t>(index)];
            }
            go = FollowReference(v);
            if (!go) return fail(comp->ClassName() + "." + field + " points at no object");
            // A further .field applies to the same class on the referenced object.
            if (&field != &p.fields.back().first) {
                // Reached for all but the last field. The test compares addresses, not names,
                // because a chain such as "@Door.next.next" repeats a name. The final object needs
                // no such component, as nothing more is read from it.
                comp = go->GetComponent(*cls);
                if (!comp) return fail("the object at " + go->Path() + " has no " + p.head);
            }
        }
    }
    // Only tag and type paths get here with something below; absolute ones have already returned.
    if (!p.below.empty()) {
        GameObject* child = go->FindChild(p.below);
        if (!child) return fail(go->Path() + " has no child " + p.below);
        go = child;
    }
    return go;
}

}  // namespace pc
