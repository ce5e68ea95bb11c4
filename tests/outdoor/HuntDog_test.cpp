#include <cmath>

#include <gtest/gtest.h>

#include "outdoor/OutdoorFixture.h"
#include "outdoor/hunting/Dog.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace pc {
namespace {

using nlohmann::json;

/// The forest's controller running with a hunter at x = 0 and the dog at a chosen x.
class HuntDogTest : public test::OutdoorFixture {
protected:
    void SetUp() override {
        OutdoorFixture::SetUp();
        Spawn(json::parse(R"([
            {"name": "Hunter", "components": [{"type": "HUN_Prince"}]},
            {"name": "MS_HUN", "components": [{"type": "MS_HUN", "m_Prince": "/Hunter"}]},
            {"name": "Dog", "components": [{"type": "Dog"}]}
        ])"));
        m_Hunter = GameObject::Find("Hunter");
        m_DogGo = GameObject::Find("Dog");
        m_Dog = m_DogGo->GetComponent<Dog>();
        Frames(1);
    }

    /// Frames until the dog stands, at most `seconds` of them; whether it did.
    bool UntilStanding(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            if (m_Dog->m_State != Dog::Walk) return true;
        }
        return false;
    }

    GameObject* m_Hunter = nullptr;
    GameObject* m_DogGo = nullptr;
    Dog* m_Dog = nullptr;
};

// Closer than 4 the prince is within every range the dog can draw (4 to 7), so it never takes a
// step, through many picks, walks among them, and whichever side he is on.
TEST_F(HuntDogTest, StandsStillWhileThePrinceIsWithinRange) {
    for (const float gap : {3.0f, -3.0f, 0.0f}) {
        SCOPED_TRACE(gap);
        m_DogGo->SetPosition({-gap, -1, 0});
        bool walkPicked = false;
        for (int i = 0; i < 60 * 20; ++i) {
            if (i % 60 == 0) m_Dog->SetState(Dog::Walk);  // as a pick of the walk does
            Frames(1);
            walkPicked = walkPicked || m_Dog->m_State == Dog::Walk;
            ASSERT_FLOAT_EQ(m_DogGo->Position().x, -gap) << "frame " << i;
        }
        EXPECT_FALSE(walkPicked) << "a walk went on within range";
    }
}

// Beyond the range it walks after him at 2 units a second, facing him, and stands again as soon
// as he is within range, no further than the range from him.
TEST_F(HuntDogTest, FollowsBeyondTheRangeAndStandsOnCatchingUp) {
    struct Case {
        float dogX;
        Vector3 facing;
    };
    for (const Case c : {Case{-12, Vector3::Right()}, Case{12, Vector3::Left()}}) {
        SCOPED_TRACE(c.dogX);
        m_DogGo->SetPosition({c.dogX, -1, 0});
        m_Dog->m_Range = {-6, 6};
        m_Dog->SetState(Dog::Stop);
        Frames(1);
        EXPECT_EQ(m_Dog->m_State, Dog::Walk);
        EXPECT_EQ(m_Dog->GetDirection(), c.facing);
        const float before = m_DogGo->Position().x;
        Frames(30);
        EXPECT_EQ(m_Dog->m_State, Dog::Walk);
        EXPECT_NEAR(std::abs(m_DogGo->Position().x - before), 2 * 0.5f, 0.05f);
        ASSERT_TRUE(UntilStanding(10));
        const float gap = std::abs(m_Hunter->Position().x - m_DogGo->Position().x);
        EXPECT_LE(gap, 7.0f);
        EXPECT_GE(gap, 4.0f - 0.1f);
    }
}

// A dog that barks at the squirrel rests for 1.5 s even with the prince far away, then goes
// after him.
TEST_F(HuntDogTest, AfterBarkingRestsWhateverThePrinceDoes) {
    Spawn(json::parse(R"([{"name": "Squirrel", "tag": "Squirrel", "components": [
        {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}]}])"));
    m_DogGo->SetPosition({-20, -1, 0});
    m_Dog->OnTriggerEnter2D(*GameObject::Find("Squirrel")->GetComponent<Collider2D>());
    EXPECT_EQ(m_Dog->m_State, Dog::Bark);
    Frames(static_cast<int>(1.4f * 60));
    EXPECT_EQ(m_Dog->m_State, Dog::Bark);
    EXPECT_FLOAT_EQ(m_DogGo->Position().x, -20);
    Frames(static_cast<int>(0.2f * 60) + 2);
    EXPECT_EQ(m_Dog->m_State, Dog::Walk);
    EXPECT_GT(m_DogGo->Position().x, -20);
}

}  // namespace
}  // namespace pc
