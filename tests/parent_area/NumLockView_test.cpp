/*
 * Tests the parent gate, a small sum with three answers that must be solved before an action runs.
 * Open shows the gate through the prefab manager and runs one frame so that its question is set
 * up. The tests then press and release answer objects and count how often the pass and close
 * actions run. Timing is checked in frames at 60 a second, partly with the game's time stopped,
 * because the gate has to work while the game is paused.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/App.h"
#include "core/MgrPrefab.h"
#include "parent_area/NumLockView.h"
#include "parent_area/ParentFixture.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/UILabel.h"

namespace pc::test {
namespace {

class GateTest : public ParentFixture {
protected:
    void SetUp() override {
        ParentFixture::SetUp();
        OpenScene(nlohmann::json::array());
    }
    // Returns null when no view could be shown, so callers assert on it before they touch the
    // gate.
    NumLockView* Open(std::function<void()> onPass = {}) {
        GameObject* view = App::Instance().Prefab().ShowParentLock(std::move(onPass));
        if (!view) return nullptr;
        Frames(1);  // the view starts
        return view->GetComponent<NumLockView>();
    }
    static int Number(const Ref<UILabel>& label) { return std::stoi(label->Text()); }
    static GameObject* Answer(NumLockView& gate, int slot) { return gate.m_Anses[std::size_t(slot)].Get(); }
    // The next slot round the ring, which is never the right one: for an answer in slot 2 it gives
    // (2 + 1) % 3 = 0.
    static int WrongSlot(const NumLockView& gate) { return (gate.m_AnswerIndex + 1) % 3; }
};

TEST_F(GateTest, TheQuestionIsASmallSumAndTheThreeAnswersAreDistinctOverManyViews) {
    std::set<int> slots;
    for (int seed = 1; seed <= 300; ++seed) {
        // A new seed for each view gives 300 repeatable questions, and a failure names the seed
        // that caused it.
        Random::Seed(std::uint32_t(seed));
        NumLockView* gate = Open();
        ASSERT_NE(gate, nullptr);
        // Terms of 1 to 5 and 1 to 4 keep the sum between 2 and 9, so the right answer fits the
        // range of 1 to 9 checked for all three slots.
        const int a = Number(gate->m_AddNum1), b = Number(gate->m_AddNum2);
        EXPECT_GE(a, 1);
        EXPECT_LE(a, 5);
        EXPECT_GE(b, 1);
        EXPECT_LE(b, 4);
        std::set<int> shown;
        for (int slot = 0; slot < 3; ++slot) {
            const int n = Number(gate->m_AnsNums[std::size_t(slot)]);
            // A set drops duplicates, so a size of 3 proves that no two slots show the same
            // number.
            shown.insert(n);
            EXPECT_GE(n, 1) << "seed " << seed;
            EXPECT_LE(n, 9) << "seed " << seed;
        }
        EXPECT_EQ(shown.size(), 3u) << "seed " << seed << ": three different answers";
        EXPECT_EQ(Number(gate->m_AnsNums[std::size_t(gate->m_AnswerIndex)]), a + b) << "seed " << seed;
        slots.insert(gate->m_AnswerIndex);
        // The view is destroyed and a frame passes before the next one opens, so views do not pile
        // up over the seeds.
        GameObject::Destroy(&gate->Owner());
        Frames(1);
    }
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2})) << "the right answer lands in every slot";
}

TEST_F(GateTest, AWrongAnswerShakesAndTheSameQuestionStillPassesWhileTimeStandsStill) {
    // Frames still pass at scale 0 but scaled time does not, so whatever moves below must run on
    // real time.
    Time::SetTimeScale(0);
    int passed = 0;
    NumLockView* gate = Open([&] { ++passed; });
    ASSERT_NE(gate, nullptr);
    const std::string question = gate->m_AddNum1->Text() + "+" + gate->m_AddNum2->Text();
    GameObject* wrong = Answer(*gate, WrongSlot(*gate));
    Press(wrong, true);
    Animator* animator = gate->Owner().GetComponentInChildren<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "Shake");
    EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::UnscaledTime);
    // Read straight after the press, before the growing effect has had a frame, so it holds the
    // button's own size.
    const Vector3 scale = wrong->LocalScale();
    Frames(6);  // 0.1 s of real time: the press effect has grown the button
    EXPECT_GT(wrong->LocalScale().x, scale.x) << "the press effect runs at time scale 0";
    Press(wrong, false);
    // A full second, longer than the pass delay, shows that the wrong answer was not merely slow
    // to pass.
    Frames(60);
    EXPECT_EQ(passed, 0);
    EXPECT_EQ(gate->m_AddNum1->Text() + "+" + gate->m_AddNum2->Text(), question) << "the question stays";
    EXPECT_NEAR(wrong->LocalScale().x, scale.x, 1e-3) << "back to its own size";

    GameObject* right = Answer(*gate, gate->m_AnswerIndex);
    Press(right, true);
    Press(right, false);
    Press(right, false);  // a second release must not pass twice
    // From the release, 27 frames are 0.45 s, 32 are 0.53 s and 38 are 0.63 s. The checks
    // therefore fall before the action at 0.5 s, between it and the closing at 0.6 s, and after
    // both.
    Frames(27);           // 0.45 s
    EXPECT_EQ(passed, 0) << "the pass action waits 0.5 s";
    Frames(5);
    EXPECT_EQ(passed, 1);
    EXPECT_NE(OpenGate(), nullptr) << "the view goes 0.6 s after the release";
    Frames(6);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(OpenGate(), nullptr);
    // The scale is global and would otherwise stop time for the tests that follow.
    Time::SetTimeScale(1);
}

TEST_F(GateTest, TheRightAnswerFliesToItsPlaceInTheSum) {
    NumLockView* gate = Open();
    ASSERT_NE(gate, nullptr);
    GameObject* right = Answer(*gate, gate->m_AnswerIndex);
    Press(right, true);
    Press(right, false);
    // Twenty frames are 0.33 s, just over the flight time, so the answer has arrived and the view
    // is still there.
    Frames(20);  // 0.3 s flight
    EXPECT_NEAR(right->LocalPosition().x, 190, 1e-3);
    EXPECT_NEAR(right->LocalPosition().y, 40, 1e-3);
}

TEST_F(GateTest, ClosingRunsOnlyTheCloseAction) {
    int passed = 0, closed = 0;
    NumLockView* gate = Open([&] { ++passed; });
    ASSERT_NE(gate, nullptr);
    // Both possible pass actions raise the same counter, so a pass by either one would show up.
    gate->SetActions([&] { ++passed; }, [&] { ++closed; });
    // Close acts on the press and needs no release, unlike the answers.
    Press(gate->m_Close.Get(), true);
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(OpenGate(), nullptr) << "closed at once";
    Frames(60);
    EXPECT_EQ(passed, 0);
}

TEST_F(GateTest, APressOnTheRightAnswerAloneDoesNotPass) {
    int passed = 0;
    NumLockView* gate = Open([&] { ++passed; });
    ASSERT_NE(gate, nullptr);
    Press(Answer(*gate, gate->m_AnswerIndex), true);
    // Twice the 0.5 s pass delay, so a pass begun by the press would have run by now.
    Frames(60);
    EXPECT_EQ(passed, 0) << "it passes on release";
    EXPECT_NE(OpenGate(), nullptr);
}

}  // namespace
}  // namespace pc::test
