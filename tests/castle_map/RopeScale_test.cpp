/*
 * Checks that a rope hung from a moving basket changes its length so that its top stays put. Each
 * test moves the basket, runs a frame for RopeScale to react, and reads the height in pixels. The
 * scale is 50 px a unit, so one unit of basket travel is 50 px of rope.
 */
#include "castle_map/RopeScale.h"

#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace pc::test {
namespace {

/// A basket hanging under a fixed point, with a 100 px rope (2 units at 50 px a unit) as its child.
class RopeScaleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* lift = GameObject::Create("Lift");
        lift->SetPosition({28, 0, 0});
        m_Basket = GameObject::Create("Basket", lift);
        m_Rope = GameObject::Create("Rope", m_Basket);
        m_Rope->SetLocalPosition({0, 3, 0});
        m_Rope->SetLocalScale({2, 1, 1});
        std::vector<std::uint8_t> pixels(10 * 100 * 4, 255);
        auto* sprite = m_Rope->AddComponent<SpriteRenderer>();
        sprite->SetTexture(Texture::FromPixels(10, 100, pixels.data()));
        m_Scale = m_Rope->AddComponent<RopeScale>();
        Frames(1);
    }
    // Half the height in units is pixels / 2 / 50, hence the division by 100. At the start this
    // gives 3 + 1 = 4; with the basket one unit lower and 150 px of rope, the centre must sit at
    // 2.5.
    float RopeTop() const { return m_Rope->Position().y + m_Scale->HeightPixels() / 100.0f; }

    GameObject* m_Basket = nullptr;
    GameObject* m_Rope = nullptr;
    RopeScale* m_Scale = nullptr;
};

TEST_F(RopeScaleTest, TheRopeGrowsByWhatTheBasketSinksRoundedHalvesToEven) {
    struct Case {
        float basketY;  ///< units below (or above) where it started
        int height;     ///< pixels
    };
    // Quarter units are half pixels exactly: 12.5 px, 37.5 px.
    const Case cases[] = {
        {-1.0f, 150},   // 50 px down: 50 px longer
        {-0.25f, 112},  // 112.5 -> 112
        {-0.75f, 138},  // 137.5 -> 138
        {0.25f, 88},    // 87.5 -> 88
        {0.75f, 62},    // 62.5 -> 62
        {0.0f, 100},
    };
    ASSERT_EQ(m_Scale->m_StartHeight, 100);
    const float top = RopeTop();
    for (const Case& c : cases) {
        // The positions count from the start and not from the previous case, so an error that
        // builds up over the moves would show in the last case, which must return to 100 px.
        m_Basket->SetLocalPosition({0, c.basketY, 0});
        Frames(1);
        EXPECT_FLOAT_EQ(m_Scale->HeightPixels(), static_cast<float>(c.height)) << c.basketY;
        // Rounding moves the length by up to half a pixel, which is 0.01 units; the tolerance is
        // just above that.
        EXPECT_NEAR(RopeTop(), top, 0.011f) << c.basketY << ": the rope hangs from the same point";
        EXPECT_FLOAT_EQ(m_Rope->LocalScale().x, 2) << "only its length changes";
    }
}

TEST_F(RopeScaleTest, ABasketAboveTheRopesLengthLeavesNoRopeRatherThanANegativeOne) {
    // Three units up is 150 px, more than the 100 px rope has, so the plain sum would be -50.
    m_Basket->SetLocalPosition({0, 3, 0});
    Frames(1);
    EXPECT_EQ(m_Scale->HeightPixels(), 0);
    EXPECT_GT(m_Rope->LocalScale().y, -1e-6f) << "never mirrored";
}

}  // namespace
}  // namespace pc::test
