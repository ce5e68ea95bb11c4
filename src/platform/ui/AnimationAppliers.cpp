/*
 * Registers three setters with AnimationBinding that put an animated value on whichever drawing
 * component the object has. Each setter ignores a value of the wrong type, then tries the
 * components in a fixed order and stops at the first one found. An object with none of them is
 * left unchanged.
 */
#include "platform/ui/AnimationAppliers.h"

#include "platform/anim/AnimationBinding.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"

namespace pc {

void AnimationAppliers::Install() {
    AnimationBinding::Register("sprite", AnimValueKind::String, [](GameObject& go, const AnimValue& v) {
        const auto* name = std::get_if<std::string>(&v);
        if (!name) return;
        // Returning here keeps a UISprite on the same object untouched when there is a sprite
        // renderer.
        if (auto* s = go.GetComponent<SpriteRenderer>()) return s->SetSprite(*name);
        if (auto* u = go.GetComponent<UISprite>()) u->SetSpriteName(*name);
    });
    AnimationBinding::Register("color", AnimValueKind::Color, [](GameObject& go, const AnimValue& v) {
        const auto* c = std::get_if<Color>(&v);
        if (!c) return;
        if (auto* s = go.GetComponent<SpriteRenderer>()) return s->SetColor(*c);
        if (auto* w = go.GetComponent<UIWidget>()) w->SetColor(*c);
    });
    AnimationBinding::Register("alpha", AnimValueKind::Float, [](GameObject& go, const AnimValue& v) {
        const auto* a = std::get_if<float>(&v);
        if (!a) return;
        if (auto* s = go.GetComponent<SpriteRenderer>()) return s->SetAlpha(*a);
        if (auto* w = go.GetComponent<UIWidget>()) return w->SetAlpha(*a);
        if (auto* p = go.GetComponent<UIPanel>()) p->SetAlpha(*a);
    });
}

namespace {
// Initialising this constant runs Install as static data is set up, so Register has to work that
// early.
[[maybe_unused]] const bool g_Installed = (AnimationAppliers::Install(), true);
}

}  // namespace pc
