/*
 * Turns JSON object descriptions into detached GameObject trees in two passes. The first walks
 * each description depth first, creating objects, filling in their settings and components, and
 * letting field readers queue references in one shared ReadContext. The second runs that queue
 * once the roots exist, so a reference may point forward to an object described later. A value
 * that does not fit leaves as a DocumentError, and the half-built trees are freed by the
 * unique_ptrs that hold them.
 */
#include "platform/scene/Instantiator.h"

#include "platform/scene/ClassRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Document.h"
#include "platform/scene/DocumentError.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"

namespace pc {
namespace {

class Builder {
public:
    // The resolver captures this, so a Builder has to stay where it was constructed: a copy would
    // still resolve through the first one's roots.
    Builder(const std::shared_ptr<const Document>& doc)
        : m_Doc(doc), m_Ctx([this](const std::string& p) { return Resolve(p); }) {
        m_Ctx.SetSource(doc);
    }

    std::vector<std::unique_ptr<GameObject>> BuildAll(const nlohmann::json& objects) {
        if (!objects.is_array()) Fail("", "\"objects\" must be an array");
        std::vector<std::unique_ptr<GameObject>> roots;
        for (const auto& o : objects) {
            roots.push_back(BuildObject(o, ""));
            // A borrowed pointer for Resolve. It stays valid when the vector grows, because only
            // the unique_ptrs move and not the objects.
            m_Roots.push_back(roots.back().get());
        }
        // Deferred steps already carry the object path and field recorded by SetWhere, so only the
        // document label is added here.
        try {
            m_Ctx.RunDeferred();
        } catch (const FieldError& e) {
            throw DocumentError(m_Doc->Label() + ": " + e.what());
        }
        return roots;
    }

private:
    [[noreturn]] void Fail(const std::string& path, const std::string& what) {
        throw DocumentError(m_Doc->Label() + ": " + (path.empty() ? "" : path + ": ") + what);
    }

    // Splits at the first slash after the leading one: "/Root/A/B" gives rootName "Root" and below
    // "A/B". Roots may share a name, so one that lacks the rest of the path is passed over and the
    // next is tried. Null, also the answer for a path without a leading slash, becomes a
    // FieldError in ReadContext::Resolve.
    GameObject* Resolve(const std::string& path) {
        if (path.empty() || path[0] != '/') return nullptr;
        std::string rest = path.substr(1);
        std::string rootName = rest.substr(0, rest.find('/'));
        std::string below = rest.find('/') == std::string::npos ? "" : rest.substr(rest.find('/') + 1);
        for (GameObject* r : m_Roots)
            if (r->Name() == rootName) {
                if (below.empty()) return r;
                if (GameObject* g = r->FindChild(below)) return g;
            }
        return nullptr;
    }

    float Number(const nlohmann::json& j, const std::string& path, const char* key) {
        try {
            return detail::ReadFloat(j);
        } catch (const FieldError& e) {
            Fail(path, std::string(key) + ": " + e.what());
        }
    }

    // Only the z of fallbackZ is used, when the array has two numbers: a scale of [2, 3] becomes
    // (2, 3, 1).
    Vector3 Vec(const nlohmann::json& j, const std::string& path, const char* key, Vector3 fallbackZ) {
        if (!j.is_array() || (j.size() != 2 && j.size() != 3))
            Fail(path, std::string(key) + ": expected [x, y] or [x, y, z]");
        return {Number(j[0], path, key), Number(j[1], path, key),
                j.size() == 3 ? Number(j[2], path, key) : fallbackZ.z};
    }

    // Here path serves only error messages; it grows by one name per level, as in "/Root/A".
    std::unique_ptr<GameObject> BuildObject(const nlohmann::json& o, const std::string& parentPath) {
        if (!o.is_object()) Fail(parentPath, "an object description must be a JSON object");
        auto nameIt = o.find("name");
        if (nameIt == o.end() || !nameIt->is_string()) Fail(parentPath, "an object needs a \"name\" string");
        std::string path = parentPath + "/" + nameIt->get<std::string>();
        auto go = GameObject::CreateDetached(nameIt->get<std::string>());
        for (auto it = o.begin(); it != o.end(); ++it) {
            const std::string& key = it.key();
            const nlohmann::json& v = it.value();
            // The name is already used, while components and children wait until after the loop.
            // Tag, layer, active flag and transform are therefore set before the first component
            // is attached, whatever order the keys come in.
            if (key == "name" || key == "components" || key == "children") continue;
            if (key == "tag") {
                if (!v.is_string()) Fail(path, "tag: expected a string");
                go->SetTag(v.get<std::string>());
            } else if (key == "layer") {
                // A number is range-checked as long long before it is narrowed, so 4294967301 is
                // refused instead of turning into layer 5.
                if (v.is_string()) {
                    auto n = Layers::FromName(v.get<std::string>());
                    if (!n) Fail(path, "layer: unknown layer \"" + v.get<std::string>() + "\"");
                    go->SetLayer(*n);
                } else if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() < Layers::Count) {
                    go->SetLayer(v.get<int>());
                } else {
                    Fail(path, "layer: expected a layer name or a number 0..31");
                }
            } else if (key == "active") {
                if (!v.is_boolean()) Fail(path, "active: expected true or false");
                go->SetActive(v.get<bool>());
            } else if (key == "position") {
                go->SetLocalPosition(Vec(v, path, "position", {}));
            } else if (key == "rotation") {
                go->SetLocalRotation(Number(v, path, "rotation"));
            } else if (key == "scale") {
                go->SetLocalScale(Vec(v, path, "scale", Vector3::One()));
            } else {
                Fail(path, "unknown key \"" + key + "\"");
            }
        }
        if (auto cs = o.find("components"); cs != o.end()) {
            if (!cs->is_array()) Fail(path, "components: expected an array");
            for (const auto& c : *cs) AddComponent(*go, c, path);
        }
        if (auto ch = o.find("children"); ch != o.end()) {
            if (!ch->is_array()) Fail(path, "children: expected an array");
            // The child's whole subtree is built before it is adopted, and since AdoptChild
            // appends, children keep their order in the array.
            for (const auto& c : *ch) go->AdoptChild(BuildObject(c, path));
        }
        return go;
    }

    void AddComponent(GameObject& go, const nlohmann::json& c, const std::string& path) {
        if (!c.is_object()) Fail(path, "a component description must be a JSON object");
        auto typeIt = c.find("type");
        if (typeIt == c.end() || !typeIt->is_string()) Fail(path, "a component needs a \"type\" string");
        const std::string type = typeIt->get<std::string>();
        const ClassInfo* cls = ClassRegistry::Get().Find(type);
        if (!cls) Fail(path, "unknown component type \"" + type + "\"");
        if (!cls->CanCreate()) Fail(path, "component type \"" + type + "\" cannot be created");
        // The component is attached before its fields are read, so the readers below write into an
        // object that go already owns.
        Component* comp = go.AddComponent(*cls);
        if (!comp) Fail(path, "component type \"" + type + "\" cannot be created");
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& key = it.key();
            // "type" and "enabled" are handled before the field lookup, so a registered field with
            // either name cannot be reached from a document.
            if (key == "type") continue;
            if (key == "enabled") {
                if (!it->is_boolean()) Fail(path, type + ": enabled: expected true or false");
                comp->SetEnabled(it->get<bool>());
                continue;
            }
            const FieldInfo* f = cls->FindField(key);
            if (!f) Fail(path, type + ": unknown field \"" + key + "\"");
            if (!f->read) Fail(path, type + ": field \"" + key + "\" cannot be set");
            // Must be set before the read: Defer copies the current place into each queued step,
            // and a reference that fails later is reported with it.
            std::string where = path + ": " + type + "." + key;
            m_Ctx.SetWhere(where);
            try {
                f->read(*comp, *it, m_Ctx);
            } catch (const FieldError& e) {
                // A reader may fail with its own FieldError or with the JSON library's exception
                // for a wrong type. Both become DocumentError, the one type Prefab::Instantiate
                // catches.
                Fail(path, type + "." + key + ": " + e.what());
            } catch (const nlohmann::json::exception& e) {
                Fail(path, type + "." + key + ": " + e.what());
            }
        }
    }

    std::shared_ptr<const Document> m_Doc;
    ReadContext m_Ctx;
    std::vector<GameObject*> m_Roots;
};

}  // namespace

std::vector<std::unique_ptr<GameObject>> Instantiator::Build(const std::shared_ptr<const Document>& doc,
                                                             const nlohmann::json& objects) {
    Builder b(doc);
    return b.BuildAll(objects);
}

std::unique_ptr<GameObject> Instantiator::BuildOne(const std::shared_ptr<const Document>& doc,
                                                   const nlohmann::json& object) {
    // Each call has its own Builder, so references resolve only inside this one tree and their
    // paths must start with its root's name.
    Builder b(doc);
    auto all = b.BuildAll(nlohmann::json::array({object}));
    // BuildAll returns one root per array element, so front() exists whenever it returns.
    return std::move(all.front());
}

}  // namespace pc
