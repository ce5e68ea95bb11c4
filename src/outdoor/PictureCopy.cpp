/*
 * Builds a new object from chosen properties of the source; children and components other than the
 * sprite renderer are not carried over.
 */
#include "outdoor/PictureCopy.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace pc {

GameObject* PictureCopy::Make(const GameObject* source) {
    if (!source) return nullptr;
    GameObject* copy = GameObject::Create(source->Name());
    copy->SetTag(source->Tag());
    copy->SetLayer(source->Layer());
    // The copy has no parent to scale it, so it takes the world scale: local scale 2 under a
    // parent of scale 0.5 gives 1.
    copy->SetLocalScale(source->LossyScale());
    copy->SetPosition(source->Position());
    copy->SetRotation(source->Rotation());
    if (const auto* from = source->GetComponent<SpriteRenderer>()) {
        auto* to = copy->AddComponent<SpriteRenderer>();
        to->SetSprite(from->Sprite());
        to->SetColor(from->GetColor());
        to->SetSortingOrder(from->SortingOrder());
        to->SetSortingLayerName(from->SortingLayerName());
        to->SetFlipX(from->FlipX());
        to->SetFlipY(from->FlipY());
    }
    return copy;
}

}  // namespace pc
