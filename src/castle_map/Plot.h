#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/math/Vector3.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace pc {

/// A scripted spot of the castle map: where the prince goes (m_Transform) and the animation that
/// plays there (m_Animator), whose object shows only while it plays. Either may be unset in the
/// content; the operations then do nothing.
struct Plot {
    Ref<Animator> m_Animator;
    Ref<GameObject> m_Transform;

    /// Deactivates the animator's object.
    void Hide() const;
    /// Activates the animator's object and plays `state` from its beginning.
    void Play(const std::string& state) const;
    /// The spot's world position (zero when unset).
    Vector3 Position() const;
};

/// In documents a plot is {"m_Animator": "/Path/To/Animator", "m_Transform": "/Path/To/Spot"}.
template <>
struct FieldCodec<Plot> {
    static void Read(const nlohmann::json& j, Plot& v, ReadContext& ctx) {
        if (!j.is_object()) throw FieldError("expected a plot {\"m_Animator\": path, \"m_Transform\": path}");
        for (auto it = j.begin(); it != j.end(); ++it) {
            try {
                if (it.key() == "m_Animator") FieldCodec<Ref<Animator>>::Read(it.value(), v.m_Animator, ctx);
                else if (it.key() == "m_Transform") FieldCodec<Ref<GameObject>>::Read(it.value(), v.m_Transform, ctx);
                else throw FieldError("unknown key (a plot has m_Animator and m_Transform)");
            } catch (const FieldError& e) {
                throw FieldError(it.key() + ": " + e.what());
            }
        }
    }
    static nlohmann::json Write(const Plot& v) {
        return {{"m_Animator", FieldCodec<Ref<Animator>>::Write(v.m_Animator)},
                {"m_Transform", FieldCodec<Ref<GameObject>>::Write(v.m_Transform)}};
    }
};

}  // namespace pc
