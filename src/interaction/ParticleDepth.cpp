/*
 * Copies the sprite's sorting layer and order to the particle system once, at start; later changes
 * to the sprite are not followed.
 */
#include "interaction/ParticleDepth.h"

#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace pc {

PC_REGISTER(ParticleDepth) {}

void ParticleDepth::Start() {
    const SpriteRenderer* sprite = GetComponent<SpriteRenderer>();
    ParticleSystem* particles = GetComponent<ParticleSystem>();
    // An effect on a child object is accepted too, but the sprite must be on this object.
    if (!particles) particles = Owner().GetComponentInChildren<ParticleSystem>();
    if (!sprite || !particles) return;
    particles->SetSortingLayerName(sprite->SortingLayerName());
    particles->SetSortingOrder(sprite->SortingOrder());
}

}  // namespace pc
