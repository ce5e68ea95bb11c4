/*
 * Checks how the kitchen prince answers hits and how he drinks his soup. The tests call his
 * collision, trigger and clip methods directly instead of waiting for physics or an animation,
 * then step time and look at his state, the sound events, his sorting order and the pot's
 * children. The flinch tests run once for falling food and once for the mouse, and the soup tests
 * share a pot spawned on top of the kitchen.
 */
#include <gtest/gtest.h>

#include "core/ContentNames.h"
#include "interaction/ActionButton.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "rooms/KitchenFixture.h"
#include "rooms/kitchen/KIT_Prince.h"
#include "rooms/kitchen/MS_KIT.h"
#include "rooms/kitchen/Soup.h"

namespace pc {
namespace {

using nlohmann::json;

class KitchenPrinceTest : public test::KitchenFixture {};

TEST_F(KitchenPrinceTest, PagesAreTheKitchensWidthAndFoodNeverMeetsFood) {
    auto* room = GameObject::Find("MS_KIT")->GetComponent<MS_KIT>();
    EXPECT_FLOAT_EQ(room->m_Width, 73.63f);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 8));
    // Guards against a rule that is too wide: switching layer 8 off altogether would pass the
    // check above and fail here.
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 0));
}

// ---------------------------------------------------------------- flinches

/// What hits him, and from where: falling food by a collision, the mouse by a trigger entry.
struct Hit {
    // Becomes the suffix of the test's name, so it must be alphanumeric and differ between the
    // cases.
    const char* what;
    const char* tag;
    const char* sound;
};

class FlinchTest : public KitchenPrinceTest, public ::testing::WithParamInterface<Hit> {
protected:
    void SetUp() override {
        KitchenPrinceTest::SetUp();
        // Parked at x = 30, far outside his body and his 6-unit reach, so no real contact adds a
        // hit to those the tests deliver by hand.
        GameObject* thing = Spawn(json::parse(R"([{"name": "Thing", "position": [30, 0],
            "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}]}])"))[0];
        thing->SetTag(GetParam().tag);
        m_Thing = thing->GetComponent<Collider2D>();
        Frames(1);
    }
    void HitHim() {
        // The tag picks the route: Mouse goes in as a trigger entry, any other tag as a collision.
        if (std::string(GetParam().tag) == names::tag::Mouse) {
            m_Prince->OnTriggerEnter2D(*m_Thing);
        } else {
            Collision2D c;
            c.collider = m_Thing;
            c.gameObject = &m_Thing->Owner();
            m_Prince->OnCollisionEnter2D(c);
        }
    }
    // Counts this case's own sound only, so a flinch with the other case's sound would read as 0.
    int Sounds() const { return EventCount("sound", GetParam().sound); }

    Collider2D* m_Thing = nullptr;
};

TEST_P(FlinchTest, InControlHeFlinchesForOneSecond) {
    HitHim();
    EXPECT_EQ(m_Prince->m_State, PrinceState::Action);
    EXPECT_EQ(Sounds(), 1);
    // Brackets the one second: still flinching at 0.95 s, free again at 1.05 s.
    Seconds(0.95);
    EXPECT_EQ(m_Prince->m_State, PrinceState::Action);
    Seconds(0.1);
    EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
}

TEST_P(FlinchTest, ASecondHitDuringAFlinchDoesNothing) {
    HitHim();
    // Half way through the first flinch, so he is still in Action when the second hit lands.
    Seconds(0.5);
    HitHim();
    EXPECT_EQ(Sounds(), 1);
    Seconds(0.55);  // 1.05 s after the first hit: the second one did not start a wait of its own
    EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
}

TEST_P(FlinchTest, WalkingToAHotspotOrActingHeDoesNotFlinch) {
    for (PrinceState s : {PrinceState::WalkTo, PrinceState::Action}) {
        m_Prince->m_State = s;
        HitHim();
        // Longer than a flinch lasts, so one wrongly started here would have ended by now and left
        // him in Control.
        Seconds(1.1);
        EXPECT_EQ(m_Prince->m_State, s) << "a hit in " << static_cast<int>(s) << " changed his state";
    }
    // Read after both states, so neither hit made a sound.
    EXPECT_EQ(Sounds(), 0);
}

TEST_P(FlinchTest, AFlinchDoesNotEndAnActionThatReplacedIt) {
    HitHim();
    m_Prince->m_State = PrinceState::WalkTo;  // as if a walk had taken over meanwhile
    // The flinch's own wait runs out at 1 s. It must find that he is no longer in its Action and
    // leave WalkTo alone.
    Seconds(1.1);
    EXPECT_EQ(m_Prince->m_State, PrinceState::WalkTo);
}

INSTANTIATE_TEST_SUITE_P(Kitchen, FlinchTest,
                         ::testing::Values(Hit{"Food", "Shake", "human_ouch"}, Hit{"Mouse", "Mouse", "human_gasp"}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(KitchenPrinceTest, OtherCollisionsAndTriggersLeaveHimAlone) {
    // The tag Prop matches neither kind of hit, so the same object is passed through both handlers
    // and must be ignored by each.
    GameObject* prop = Spawn(json::parse(R"([{"name": "Ham", "tag": "Prop", "position": [30, 0],
        "components": [{"type": "BoxCollider2D", "size": [1, 1]}]}])"))[0];
    Frames(1);
    Collision2D c;
    c.collider = prop->GetComponent<Collider2D>();
    m_Prince->OnCollisionEnter2D(c);
    m_Prince->OnTriggerEnter2D(*prop->GetComponent<Collider2D>());
    EXPECT_EQ(m_Prince->m_State, PrinceState::Control);
}

// ---------------------------------------------------------------- the soup

TEST_F(KitchenPrinceTest, DrinkSoupSwapsBetween18And60) {
    auto* sprite = m_PrinceGo->GetComponent<SpriteRenderer>();
    m_Prince->DrinkSoup();
    EXPECT_EQ(sprite->SortingOrder(), 60);
    m_Prince->DrinkSoup();
    EXPECT_EQ(sprite->SortingOrder(), 18);
    // An order that is neither 18 nor 60. This is the third call, so a plain on/off flag would
    // give 60 here; getting 18 shows that the current order decides, and that only 18 leads to 60.
    sprite->SetSortingOrder(5);
    m_Prince->DrinkSoup();
    EXPECT_EQ(sprite->SortingOrder(), 18);
}

class SoupTest : public KitchenPrinceTest {
protected:
    void SetUp() override {
        KitchenPrinceTest::SetUp();
        Spawn(
            json::parse(R"([{"name": "Pot", "components": [{"type": "Soup", "m_Soup1": "/Pot/B1", "m_Soup2": "/Pot/B2",
            "m_Soup3": "/Pot/B3", "m_Spoon": "/Pot/Spoon", "m_ActionButton": "/Pot/Hotspot"}],
            "children": [{"name": "B1"}, {"name": "B2"}, {"name": "B3"}, {"name": "Spoon"},
                         {"name": "Hotspot", "components": [{"type": "ActionButton", "m_ActionType": "Soup"}]}]}])"));
        Frames(1);
        m_Pot = GameObject::Find("Pot");
        m_Soup = m_Pot->GetComponent<Soup>();
        m_Button = m_Pot->FindChild("Hotspot")->GetComponent<ActionButton>();
    }
    // Reads the child's own active flag, which does not depend on whether the pot itself is
    // active.
    bool Shown(const char* child) const { return m_Pot->FindChild(child)->ActiveSelf(); }

    GameObject* m_Pot = nullptr;
    Soup* m_Soup = nullptr;
    ActionButton* m_Button = nullptr;
};

TEST_F(SoupTest, TheHotspotIsRearmedOneSecondIn) {
    m_Button->m_ButtonState = ButtonState::Pressed;
    m_Soup->ActionBegin();
    // The prince is handed the pot's object, and from it he must pick up the Soup component
    // checked below.
    m_Prince->ActionBegin(ActionType::Soup, m_Pot);
    EXPECT_EQ(m_Prince->m_Soup.Get(), m_Soup);
    // The wait counts from the start of the action: nothing yet at 0.95 s, re-armed by 1.05 s.
    Seconds(0.95);
    EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Pressed);
    Seconds(0.1);
    EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Disappear);
    EXPECT_EQ(m_Prince->m_State, PrinceState::Action);  // only his clip gives him back
}

TEST_F(SoupTest, ThePrincesClipTakesAndPutsBackTheBowlOfHisSoupAndTheSpoon) {
    const struct {
        SoupKind kind;
        const char* bowl;
    } cases[] = {{SoupKind::Soup1, "B1"}, {SoupKind::Soup2, "B2"}, {SoupKind::Soup3, "B3"}};
    m_Soup->ActionBegin();
    // SetSoup is a toggle: the first call takes the bowl and the second puts it back, so each
    // round starts with all three bowls shown. With Soup2, for example, B2 goes while B1 and B3
    // must stay.
    for (const auto& c : cases) {
        // Set by hand, so the test does not depend on which kind a draw would give.
        m_Prince->m_SoupType = c.kind;
        m_Prince->SetSoup();
        for (const char* b : {"B1", "B2", "B3"}) EXPECT_EQ(Shown(b), std::string(b) != c.bowl) << c.bowl;
        m_Prince->SetSoup();
        EXPECT_TRUE(Shown(c.bowl));
    }
    m_Prince->SetSpoon();
    EXPECT_FALSE(Shown("Spoon"));
    m_Prince->SetSpoon();
    EXPECT_TRUE(Shown("Spoon"));
}

TEST_F(SoupTest, KindAndTasteAreDrawnEvenlyAndHeFacesRight) {
    // The enum values serve as indexes, so the kinds must run from 0 to 2 and the tastes from 0 to
    // 1.
    int kinds[3] = {0, 0, 0};
    int tastes[2] = {0, 0};
    // Six hundred draws should give about 200 of each kind and 300 of each taste. The allowed
    // drift is 60, so a kind may come 140 to 260 times and a taste 240 to 360 times.
    constexpr int Draws = 600;
    for (int i = 0; i < Draws; ++i) {
        m_Prince->ActionBegin(ActionType::Soup, m_Pot);
        EXPECT_EQ(m_Prince->GetDirection(), Vector3::Right());
        ++kinds[static_cast<int>(m_Prince->m_SoupType)];
        ++tastes[static_cast<int>(m_Prince->m_SoupResult)];
    }
    for (int k : kinds) EXPECT_NEAR(k, Draws / 3, Draws / 10);
    for (int t : tastes) EXPECT_NEAR(t, Draws / 2, Draws / 10);
}

}  // namespace
}  // namespace pc
