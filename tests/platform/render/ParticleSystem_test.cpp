/*
 * Runs a particle emitter through its life: burst, steady emission, stop, restart, the cap on live
 * particles, and drawing order against a sprite. The emitter is built by one helper with fixed
 * direction, speed and lifetime, so positions and counts can be worked out from the time that
 * passes.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTestKit.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"

namespace pc::test {
namespace {

class ParticleTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        MakeCamera("MainCamera", {0, 0, -10}, 1);
        MakeArt("test/red", 20, 20, kRed);
        MakeArt("test/blue", 10, 10, kBlue);
    }
    ParticleSystem* MakeEmitter(int burst, float rate) {
        GameObject* go = GameObject::Create("Sparks");
        go->SetActive(false);  // set up before it wakes and plays
        auto* p = go->AddComponent<ParticleSystem>();
        p->SetSprite("test/blue");
        p->m_Burst = burst;
        p->m_EmissionRate = rate;
        p->m_Direction = 0;
        p->m_Spread = 0;
        p->m_StartSpeed = 1;
        p->m_Lifetime = 0.5f;
        // With equal start and end colours a particle's age cannot change the pixel that is read
        // back.
        p->m_EndColor = p->m_StartColor;
        go->SetActive(true);
        return p;
    }
};

TEST_F(ParticleTest, ParticlesFlyAndDie) {
    ParticleSystem* p = MakeEmitter(5, 0);
    EXPECT_EQ(p->ParticleCount(), 5u);
    Seconds(0.25);
    ASSERT_EQ(p->ParticleCount(), 5u);
    EXPECT_NEAR(p->Particles()[0].position.x, 0.25f, 0.02f);
    EXPECT_NEAR(p->Particles()[0].position.y, 0, 1e-5);
    // 0.25 + 0.3 = 0.55 s, just past the lifetime of 0.5.
    Seconds(0.3);
    EXPECT_EQ(p->ParticleCount(), 0u);
}

TEST_F(ParticleTest, EmitsAtItsRateUntilStoppedAndKeepsToItsMaximum) {
    ParticleSystem* p = MakeEmitter(0, 60);
    // Longer than the whole test, so a change in the count comes from emission and not from
    // particles dying.
    p->m_Lifetime = 10;
    Seconds(0.5);
    EXPECT_NEAR(double(p->ParticleCount()), 30, 2);
    p->Stop();
    std::size_t n = p->ParticleCount();
    Seconds(0.5);
    EXPECT_EQ(p->ParticleCount(), n);
    p->m_MaxParticles = 40;
    p->Play();
    // One second at 60 per second would take about 30 particles to 90; the maximum holds them at
    // 40.
    Seconds(1);
    EXPECT_EQ(p->ParticleCount(), 40u);
}

TEST_F(ParticleTest, DrawsByItsOwnSortingAndLeavesTheGameRandomAlone) {
    Random::Seed(7);
    float expected = Random::Value();
    Random::Seed(7);

    GameObject* bg = GameObject::Create("Picture");
    auto* sr = bg->AddComponent<SpriteRenderer>();
    sr->SetSprite("test/red");
    sr->SetSortingOrder(5);
    ParticleSystem* p = MakeEmitter(1, 0);
    // The burst particle already came out inside MakeEmitter, so only the 20 emitted below start
    // with these values. At zero speed they stay at the emitter, whatever angle the spread gives
    // them.
    p->m_StartSpeed = 0;
    p->m_Lifetime = 10;
    p->m_Spread = 180;
    p->Emit(20);
    EXPECT_EQ(PixelAfterFrame(100, 50), kRed) << "below the sprite";
    p->SetSortingOrder(6);
    EXPECT_EQ(PixelAfterFrame(100, 50), kBlue) << "above the sprite";
    // Had the emitter drawn from the game's generator, this would no longer be the first value
    // after Seed(7).
    EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace pc::test
