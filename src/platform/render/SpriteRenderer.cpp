/*
 * Ties a picture to a scene object: it exposes the fields to scene data, resolves art names
 * through the texture cache and works out the world space covered. Each instance is in the
 * registry from construction to destruction, which is what ForEach walks. The art name and the
 * texture are held separately, since a picture made at run time has no art name.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/render/TextureCache.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Registry.h"

namespace pc {

PC_REGISTER(SpriteRenderer) {
    r.Property("enabled", &SpriteRenderer::Enabled, &SpriteRenderer::SetEnabled)
        .Custom(
            "sprite",
            [](SpriteRenderer& s, const nlohmann::json& j, ReadContext&) {
                if (j.is_null()) return s.SetSprite("");
                if (!j.is_string()) throw FieldError("expected an art name or null, got " + std::string(j.type_name()));
                s.SetSprite(j.get<std::string>());
            },
            [](const SpriteRenderer& s) -> nlohmann::json {
                // The name is written even when its picture failed to load, so saving does not
                // lose it; a run-time picture gives its texture's name instead.
                if (!s.Sprite().empty()) return s.Sprite();
                if (s.GetTexture()) return s.GetTexture()->Name();
                return nullptr;
            })
        .Property("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor)
        .Property("alpha", &SpriteRenderer::Alpha, &SpriteRenderer::SetAlpha)
        .Property("sortingOrder", &SpriteRenderer::SortingOrder, &SpriteRenderer::SetSortingOrder)
        .Property("sortingLayerName", &SpriteRenderer::SortingLayerName, &SpriteRenderer::SetSortingLayerName)
        .Property("flipX", &SpriteRenderer::FlipX, &SpriteRenderer::SetFlipX)
        .Property("flipY", &SpriteRenderer::FlipY, &SpriteRenderer::SetFlipY)
        .Property("visible", &SpriteRenderer::IsVisible);
}

SpriteRenderer::SpriteRenderer() : m_Sequence(Registry<SpriteRenderer>::Add(Id())) {}

SpriteRenderer::~SpriteRenderer() { Registry<SpriteRenderer>::Remove(Id()); }

void SpriteRenderer::ForEach(const std::function<void(SpriteRenderer&)>& fn) { Registry<SpriteRenderer>::ForEach(fn); }

void SpriteRenderer::SetSprite(const std::string& name) {
    // A name whose picture failed to load is not skipped: it asks the cache again, which can
    // succeed once the cache has forgotten its failures.
    if (name == m_Sprite && (m_Texture || name.empty())) return;
    m_Sprite = name;
    m_Texture = name.empty() ? nullptr : TextureCache::Get().Art(name);
}

void SpriteRenderer::SetTexture(std::shared_ptr<Texture> texture) {
    // With the name cleared, a later SetSprite with the former art name loads it again instead of
    // returning early.
    m_Sprite.clear();
    m_Texture = std::move(texture);
}

Vector2 SpriteRenderer::LocalSize() const {
    if (!m_Texture) return {};
    // A picture of 100 x 50 pixels measures 2 x 1 units.
    return {m_Texture->Width() / PixelsPerUnit, m_Texture->Height() / PixelsPerUnit};
}

Rect SpriteRenderer::Bounds() const {
    GameObject* go = GetGameObject();
    if (!m_Texture || !go) return {};
    Vector2 half = LocalSize() * 0.5f;
    // Starts inside out, so the first corner sets both ends.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    // All four corners are needed because rotation can make any of them the outermost: 2 x 1 units
    // turned by 45 degrees cover about 2.12 x 2.12.
    for (Vector2 corner :
         {Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}, Vector2{half.x, half.y}, Vector2{-half.x, half.y}}) {
        Vector3 w = go->TransformPoint(corner);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

}  // namespace pc
