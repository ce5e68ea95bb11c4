/*
 * Checks that ParticleDepth gives a particle system the sorting layer and order of a
 * SpriteRenderer on the same object, and that the order set on the particle system stays when
 * there is no sprite.
 */
#include <gtest/gtest.h>

#include "InteractionFixture.h"
#include "interaction/ParticleDepth.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace pc::test {
namespace {

class SceneEffectsTest : public InteractionFixture {};

TEST_F(SceneEffectsTest, ParticlesTakeTheSortingOfTheSpriteOnTheirObject) {
    GameObject* torch = GameObject::Create("Torch");
    auto* sprite = torch->AddComponent<SpriteRenderer>();
    sprite->SetSortingLayerName("Front");
    sprite->SetSortingOrder(42);
    auto* sparks = torch->AddComponent<ParticleSystem>();
    torch->AddComponent<ParticleDepth>();
    // The sprite already has its sorting when ParticleDepth is added, and a frame runs before the
    // checks, so the component may copy the values on being added or on its first frame.
    Frames(1);
    EXPECT_EQ(sparks->SortingLayerName(), "Front");
    EXPECT_EQ(sparks->SortingOrder(), 42);

    GameObject* bare = GameObject::Create("Smoke");
    auto* smoke = bare->AddComponent<ParticleSystem>();
    smoke->SetSortingOrder(7);
    bare->AddComponent<ParticleDepth>();
    Frames(1);
    EXPECT_EQ(smoke->SortingOrder(), 7) << "without a sprite nothing changes";
}

}  // namespace
}  // namespace pc::test
