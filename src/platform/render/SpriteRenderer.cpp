#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/render/TextureCache.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"

namespace pc {
namespace {
std::vector<ObjectId>& Registry() {
    static std::vector<ObjectId>* ids = new std::vector<ObjectId>();
    return *ids;
}
std::uint64_t g_NextSequence = 1;
}  // namespace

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

SpriteRenderer::SpriteRenderer() : m_Sequence(g_NextSequence++) { Registry().push_back(Id()); }

SpriteRenderer::~SpriteRenderer() {
    auto& ids = Registry();
    ids.erase(std::remove(ids.begin(), ids.end(), Id()), ids.end());
}

void SpriteRenderer::ForEach(const std::function<void(SpriteRenderer&)>& fn) {
    std::vector<ObjectId> ids = Registry();  // fn may create or destroy renderers
    for (ObjectId id : ids)
        if (auto* s = static_cast<SpriteRenderer*>(Object::Find(id))) fn(*s);
}

void SpriteRenderer::SetSprite(const std::string& name) {
    if (name == m_Sprite && (m_Texture || name.empty())) return;
    m_Sprite = name;
    m_Texture = name.empty() ? nullptr : TextureCache::Get().Art(name);
}

void SpriteRenderer::SetTexture(std::shared_ptr<Texture> texture) {
    m_Sprite.clear();
    m_Texture = std::move(texture);
}

Vector2 SpriteRenderer::LocalSize() const {
    if (!m_Texture) return {};
    return {m_Texture->Width() / PixelsPerUnit, m_Texture->Height() / PixelsPerUnit};
}

Rect SpriteRenderer::Bounds() const {
    GameObject* go = GetGameObject();
    if (!m_Texture || !go) return {};
    Vector2 half = LocalSize() * 0.5f;
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector2 corner :
         {Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}, Vector2{half.x, half.y}, Vector2{-half.x, half.y}}) {
        Vector3 w = go->TransformPoint(corner);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

}  // namespace pc
