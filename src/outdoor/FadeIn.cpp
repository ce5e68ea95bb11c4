/*
 * Makes the sprite transparent before the tween begins, so that a picture already showing fades in
 * from nothing too.
 */
#include "outdoor/FadeIn.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TweenAlpha.h"

namespace pc {

void FadeIn::Run(GameObject* go, float seconds) {
    if (!go) return;
    if (auto* sprite = go->GetComponent<SpriteRenderer>()) sprite->SetAlpha(0);
    TweenAlpha::Begin(go, seconds, 1);
}

}  // namespace pc
