/*
 * Runs coroutines under the engine fixture and checks when each kind of wait resumes and what ends
 * a routine. A Host component starts a routine, which runs at once to its first suspension; Frames
 * and Seconds then drive the engine, which resumes it. The routines report through references to
 * locals or fixture members of the test, so those variables must live for as long as the routine
 * can be resumed.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Routines.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

namespace pc {

class Host : public Component {
    PC_COMPONENT(Host, Component)
};
PC_REGISTER(Host) {}

namespace {

class RoutinesTest : public test::EngineFixture {
protected:
    Host* MakeHost(const std::string& name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }
    std::vector<std::string> m_Steps;
};

// The coroutine frame holds only a reference to `out`. The fixture's m_Steps serves for it because
// it outlives the frames run in the test body.
Routine Steps(std::vector<std::string>& out) {
    out.push_back("begin");
    co_await NextFrame();
    out.push_back("next frame");
    co_await WaitForSeconds(1.0);
    out.push_back("one second");
    co_await WaitForEndOfFrame();
    out.push_back("end of frame");
}

TEST_F(RoutinesTest, RunsAtOnceUpToTheFirstWaitThenResumesByFrame) {
    Host* h = MakeHost();
    h->StartRoutine(Steps(m_Steps));
    EXPECT_EQ(m_Steps, (std::vector<std::string>{"begin"}));
    Frames(1);
    EXPECT_EQ(m_Steps.size(), 2u);
    Seconds(0.9);
    EXPECT_EQ(m_Steps.size(), 2u);
    // 0.9 + 0.2 seconds pass the one-second wait; both remaining steps follow, so the size goes
    // from 2 to 4.
    Seconds(0.2);
    EXPECT_EQ(m_Steps.size(), 4u);  // the end-of-frame wait ends in the same frame
    EXPECT_EQ(Routines::Get().Count(), 0u);
}

Routine WaitGame(bool& done, double s) {
    co_await WaitForSeconds(s);
    done = true;
}
Routine WaitReal(bool& done, double s) {
    co_await WaitForSecondsRealtime(s);
    done = true;
}

TEST_F(RoutinesTest, TimeScaleZeroFreezesGameWaitsButNotRealOnes) {
    Host* h = MakeHost();
    bool game = false, real = false;
    h->StartRoutine(WaitGame(game, 0.5));
    h->StartRoutine(WaitReal(real, 0.5));
    // Set after both waits have begun, so a running wait has to follow a change of scale too.
    Time::SetTimeScale(0);
    Seconds(1.0);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_GT(Time::UnscaledDeltaTime(), 0.0f);
    Time::SetTimeScale(1);
    // Game time stood still during the pause, so the whole 0.5 seconds are still to be waited.
    Seconds(0.6);
    EXPECT_TRUE(game);
}

TEST_F(RoutinesTest, TimeScaleTwoHalvesGameWaits) {
    Host* h = MakeHost();
    bool done = false;
    h->StartRoutine(WaitGame(done, 1.0));
    Time::SetTimeScale(2);
    // 0.55 real seconds at scale 2 are 1.1 game seconds, just past the wait of 1.0.
    Seconds(0.55);
    EXPECT_TRUE(done);
    EXPECT_NEAR(Time::GameTime(), 2 * Time::UnscaledTime(), 0.05);
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST_F(RoutinesTest, RoutineEndsWithItsHostOrItsDeactivationOrStopAll) {
    for (const char* how : {"destroy", "deactivate", "stop"}) {
        SCOPED_TRACE(how);
        Host* h = MakeHost(how);
        int ticks = 0;
        h->StartRoutine(Forever(ticks));
        Frames(3);
        // One tick comes from StartRoutine itself and one from each of the three frames.
        EXPECT_EQ(ticks, 4);
        std::string w = how;
        if (w == "destroy") GameObject::Destroy(h->GetGameObject());
        if (w == "deactivate") h->GetGameObject()->SetActive(false);
        if (w == "stop") h->StopAllRoutines();
        Frames(3);
        int after = ticks;
        // Deactivation ends the routine and does not pause it: making the object active again must
        // not bring the ticks back.
        if (w == "deactivate") h->GetGameObject()->SetActive(true);
        Frames(3);
        EXPECT_EQ(ticks, after);
        // Four ticks came before the ending, and at most one more is allowed while it takes
        // effect.
        EXPECT_LE(after, 5);
    }
}

Routine Child(std::vector<std::string>& out) {
    out.push_back("child start");
    co_await WaitForSeconds(0.5);
    out.push_back("child end");
}
Routine Parent(std::vector<std::string>& out) {
    out.push_back("parent start");
    // The child runs to its own first wait inside this await, so "child start" is written before
    // any frame has passed.
    co_await WaitRoutine(Child(out));
    out.push_back("parent end");
}

TEST_F(RoutinesTest, AwaitingAnotherRoutineResumesWhenItFinishes) {
    MakeHost()->StartRoutine(Parent(m_Steps));
    EXPECT_EQ(m_Steps, (std::vector<std::string>{"parent start", "child start"}));
    Seconds(0.6);
    EXPECT_EQ(m_Steps, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

Routine UntilFlag(const bool& flag, bool& done) {
    // The lambda's reference to the parameter stays valid across suspensions because parameters
    // live in the coroutine frame; the bool behind it belongs to the test.
    co_await WaitUntil([&] { return flag; });
    done = true;
}

TEST_F(RoutinesTest, ConditionWaitResumesInTheFirstPassItHolds) {
    bool flag = false, done = false;
    MakeHost()->StartRoutine(UntilFlag(flag, done));
    Frames(5);
    EXPECT_FALSE(done);
    flag = true;
    Frames(1);
    EXPECT_TRUE(done);
}

struct FakeRequest {
    bool done = false;
    bool IsDone() const { return done; }
};

// Taking the shared_ptr by value gives the coroutine its own share, so the request lives as long
// as the wait does.
Routine Download(std::shared_ptr<FakeRequest> req, bool& done) {
    co_await WaitDone(req);
    done = true;
}

TEST_F(RoutinesTest, DownloadWaitEndsWhenTheRequestIsDone) {
    auto req = std::make_shared<FakeRequest>();
    bool done = false;
    MakeHost()->StartRoutine(Download(req, done));
    Frames(3);
    EXPECT_FALSE(done);
    req->done = true;
    Frames(1);
    EXPECT_TRUE(done);
}

// The target is held as a Ref, so using it after its destruction becomes a logged error; a raw
// pointer would dangle. `reached` shows where the routine stopped: 1 is before the access, 2 after
// it.
Routine TouchLater(Ref<GameObject> target, int& reached) {
    co_await WaitForSeconds(0.5);
    reached = 1;
    target->SetName("renamed");  // the target is gone by now
    reached = 2;
}

TEST_F(RoutinesTest, DelayedWorkThatOutlivesItsTargetLogsAMissingReferenceAndTheGameGoesOn) {
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    Host* h = keeper->AddComponent<Host>();
    GameObject* target = GameObject::Create("target");
    int reached = 0;
    h->StartRoutine(TouchLater(target, reached));
    // The routine's host is another object, so it goes on waiting after the target is destroyed
    // and does reach the access.
    GameObject::Destroy(target);
    Seconds(1.0);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(LogContains("MissingReferenceException"));
    // Frames keep running and other routines still work.
    bool done = false;
    h->StartRoutine(WaitGame(done, 0.1));
    Seconds(0.2);
    EXPECT_TRUE(done);
}

Routine Throws() {
    // The wait moves the throw out of StartRoutine and into a later frame, where the engine has to
    // catch it.
    co_await NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(RoutinesTest, AnErrorInsideARoutineIsLoggedAndEndsOnlyThatRoutine) {
    Host* h = MakeHost();
    int ticks = 0;
    h->StartRoutine(Throws());
    h->StartRoutine(Forever(ticks));
    Frames(3);
    EXPECT_TRUE(LogContains("boom"));
    // Forever was started after the failing routine and still gets its 1 + 3 ticks; it is also the
    // one routine left in the count.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(Routines::Get().Count(), 1u);
}

Routine DestroyOwnHost(GameObject* self, bool& after) {
    co_await NextFrame();
    // Destroys the host while its routine is running, so the coroutine frame must not be freed
    // before control leaves it.
    GameObject::DestroyImmediate(self);
    after = true;  // the frame is still ours until the next suspension
    co_await NextFrame();
    after = false;
}

TEST_F(RoutinesTest, ARoutineMayDestroyItsOwnHost) {
    Host* h = MakeHost();
    bool after = false;
    h->StartRoutine(DestroyOwnHost(h->GetGameObject(), after));
    Frames(3);
    // The second wait would have ended within the three frames and set this to false, so true
    // proves that the routine was not resumed.
    EXPECT_TRUE(after);
    EXPECT_EQ(Routines::Get().Count(), 0u);
}

}  // namespace
}  // namespace pc
