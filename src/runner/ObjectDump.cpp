/*
 * Turns live objects, their components and the registered static values into JSON by asking the
 * class registry's field descriptions to write themselves. Object covers the object's own state
 * and hands each component to ComponentFields, while Statics walks the registry without needing an
 * object. Nothing is kept between calls, so a dump shows the values at the moment of the call.
 */
#include "runner/ObjectDump.h"

#include "platform/scene/ClassRegistry.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Guard.h"

namespace pc {

nlohmann::json ObjectDump::ComponentFields(const Component& c) {
    nlohmann::json out = nlohmann::json::object();
    for (const FieldInfo* f : c.Class().AllFields()) {
        nlohmann::json v;
        // v starts as JSON null and is stored after the guard returns, so a field whose write
        // yields nothing still appears under its name.
        Guarded("dump of " + c.ClassName() + "." + f->name, [&] { v = f->write(c); });
        out[f->name] = std::move(v);
    }
    return out;
}

nlohmann::json ObjectDump::Object(const GameObject& go) {
    nlohmann::json o;
    o["name"] = go.Name();
    o["active"] = go.ActiveSelf();
    o["activeInHierarchy"] = go.ActiveInHierarchy();
    o["tag"] = go.Tag();
    o["layer"] = go.Layer();
    o["position"] = FieldCodec<Vector3>::Write(go.Position());
    o["localPosition"] = FieldCodec<Vector3>::Write(go.LocalPosition());
    o["localScale"] = FieldCodec<Vector3>::Write(go.LocalScale());
    o["rotation"] = detail::WriteFloat(go.Rotation());
    o["parent"] = go.Parent() ? nlohmann::json(go.Parent()->Path()) : nlohmann::json(nullptr);
    nlohmann::json comps = nlohmann::json::object();
    for (const auto& c : go.Components()) {
        if (c->IsBeingRemoved()) continue;
        std::string key = c->ClassName();
        // A second component of the same class would overwrite the first, so repeats get a suffix:
        // three of class Foo become Foo, Foo#1 and Foo#2.
        for (int n = 1; comps.contains(key); ++n) key = c->ClassName() + "#" + std::to_string(n);
        comps[key] = ComponentFields(*c);
    }
    o["components"] = std::move(comps);
    return o;
}

nlohmann::json ObjectDump::Statics() {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, read] : ClassRegistry::Get().Statics()) {
        nlohmann::json v;
        Guarded("static " + name, [&] { v = read(); });
        out[name] = std::move(v);
    }
    return out;
}

}  // namespace pc
