/*
 * Runs the sword practice at the post again and again and checks its timing and what it leaves
 * behind. Practise plays one round from the tap to the prince's return and measures the routine;
 * the test then follows the slower clean-up, in which the button and the first sword come back and
 * the second sword goes. The post, its button and the prince keep their state between rounds, so
 * each round has to restore what the next one starts from. A second test covers the attendant's
 * idling.
 */
#include <string>

#include <gtest/gtest.h>

#include "interaction/ActionButton.h"
#include "interaction/Prince.h"
#include "outdoor/OutdoorFixture.h"
#include "outdoor/archery/LianJian.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace pc {
namespace {

using nlohmann::json;

class SwordPostTest : public test::OutdoorFixture {
protected:
    static GameObject* Part(const std::string& name) { return GameObject::Find("Post")->FindChild(name); }
    void SetUp() override {
        OutdoorFixture::SetUp();
        Spawn(json::parse(R"([
            {"name": "Post", "components": [{"type": "LianJian", "m_Jian": "/Post/Sword", "m_Jian2": "/Post/Sword2",
                "m_SuiCong": "/Post/Attendant", "m_WuQiJia": "/Post/Rack", "m_ActionButton": "/Post/Hotspot"}],
             "children": [
                {"name": "Rack"}, {"name": "Sword", "components": [{"type": "SpriteRenderer"}]},
                {"name": "Sword2", "components": [{"type": "SpriteRenderer"}]},
                {"name": "Attendant", "components": [{"type": "SpriteRenderer"}]},
                {"name": "Hotspot", "components": [{"type": "TweenScale", "enabled": false},
                    {"type": "BoxCollider2D", "isTrigger": true, "size": [3, 3]}, {"type": "ActionButton", "m_ActionType": "LianJian"}]}]}
        ])"));
        Frames(1);
        m_Post = GameObject::Find("Post")->GetComponent<LianJian>();
        m_Button = Part("Hotspot")->GetComponent<ActionButton>();
    }
    /// A practice from the tap; returns the seconds from the routine's start to the prince's return.
    float Practise() {
        // The button and the prince must be in the action before the post starts, as after a real
        // tap; the wait for Control below would otherwise end at once.
        m_Button->m_ButtonState = ButtonState::Pressed;
        m_Prince->ActionBegin(ActionType::LianJian, &m_Post->Owner());
        m_Post->ActionBegin();
        EXPECT_FALSE(m_Post->m_CanIdle);
        EXPECT_FLOAT_EQ(Part("Attendant")->LocalScale().x, -1);
        // A step that does not come in time returns -1, which no routine length is near, so the
        // caller's time check fails as well.
        if (!RunUntil([] { return Part("qujian") != nullptr; }, 1)) return -1;
        // Counted from the moment the fetching object appears, this is just past the 0.8 s at
        // which the sword leaves the post.
        Seconds(0.85);
        EXPECT_FALSE(Part("Sword")->ActiveSelf()) << "the sword is taken 0.8 s in";
        // The attendant disappearing marks the start of the routine, so the time spent fetching
        // the sword is not part of the result.
        if (!RunUntil([this] { return !Part("Attendant")->ActiveSelf(); }, 1.5)) return -1;
        const float from = static_cast<float>(Time::GameTime());
        if (!RunUntil([this] { return m_Prince->m_State == PrinceState::Control; }, 3)) return -1;
        return static_cast<float>(Time::GameTime()) - from;
    }

    LianJian* m_Post = nullptr;
    ActionButton* m_Button = nullptr;
};

TEST_F(SwordPostTest, EachRoutineRunsItsOwnTimeAndOnlyTheFirstLeavesTheSecondSword) {
    // Indexed by routine number less one: routine 2 should take 1.8 s, give or take 0.05 s.
    const float seconds[] = {1.5f, 1.8f, 1.6f};
    bool seen[3] = {};
    // The routine is drawn at random, so several rounds are needed before all three have been
    // seen. That is checked after the loop.
    for (int practice = 0; practice < 12; ++practice) {
        const float took = Practise();
        const int v = m_Post->m_Variant;
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        seen[v - 1] = true;
        EXPECT_NEAR(took, seconds[v - 1], 0.05f) << "routine " << v;
        Frames(1);
        EXPECT_EQ(Part("lianjian" + std::to_string(v)), nullptr);
        EXPECT_TRUE(m_Post->m_CanIdle);
        EXPECT_TRUE(Part("Attendant")->ActiveSelf());
        EXPECT_FLOAT_EQ(Part("Attendant")->LocalScale().x, -1) << "he keeps facing away until his next idle";
        EXPECT_EQ(Part("Sword2")->ActiveSelf(), v == 1);
        EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Pressed);
        // The button stays pressed for about 3 s after the prince is free, which keeps a new
        // practice from starting while the sword is still away.
        Seconds(3.05);
        EXPECT_EQ(m_Button->m_ButtonState, ButtonState::Disappear);
        EXPECT_TRUE(Part("Sword")->ActiveSelf());
        // A further 0.35 s covers the fade, after which the sword is fully opaque and the second
        // one hidden, whichever routine ran.
        Seconds(0.35);
        EXPECT_FALSE(Part("Sword2")->ActiveSelf());
        EXPECT_FLOAT_EQ(Part("Sword")->GetComponent<SpriteRenderer>()->Alpha(), 1);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(SwordPostTest, TheAttendantDoesNotIdleWhileThePrinceIsAway) {
    m_Post->ActionBegin();
    Seconds(1);
    // Starts him from a known side, so that the later change to 1 can only come from an idle step.
    Part("Attendant")->SetLocalScale({-1, 1, 1});
    Seconds(0.2);
    EXPECT_FALSE(m_Post->m_CanIdle);
    m_Post->m_CanIdle = true;
    // Longer than the longest idle wait of 10 s, so at least one step must fall inside it.
    Seconds(10.5);
    EXPECT_FLOAT_EQ(Part("Attendant")->LocalScale().x, 1) << "an idle step within 3 to 10 s";
}

}  // namespace
}  // namespace pc
