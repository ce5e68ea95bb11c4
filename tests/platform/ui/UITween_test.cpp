/*
 * Runs alpha, scale and position tweens for a counted number of frames and compares the value they
 * leave on the object with one worked out by hand. The first frame after a start sets the clock,
 * so counts such as 31 mean one starting frame and 30 frames, or half a second, of running. The
 * tests go on to finishing and restarting, delay, time scale, easing and curves, starting with
 * Begin, and building a tween from a JSON document.
 */
#include <cmath>
#include <ostream>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Document.h"
#include "platform/scene/Instantiator.h"
#include "platform/time/Time.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UITestKit.h"

namespace pc::test {
namespace {

/// Frames are 1/60 s. A tween takes its start time on its first update after being enabled, so
/// after n more frames it has run n / 60 s.
class UITweenTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Renderer::Get().Shutdown();  // nothing here needs pixels
    }
    // The tween starts out enabled, so the next frame is its starting frame and settings such as a
    // delay belong before it. Each call points m_Sprite at the new button, while m_Finished keeps
    // counting for the whole test.
    TweenAlpha* MakeFade(TweenStyle style, float from = 0, float to = 1, float duration = 1) {
        m_Sprite = MakeButton("Icon", {0, 0, 0}, 10, 10);
        auto* t = m_Sprite->Owner().AddComponent<TweenAlpha>();
        t->SetFrom(from);
        t->SetTo(to);
        t->SetDuration(duration);
        t->SetStyle(style);
        t->onFinished.Add([this] { ++m_Finished; });
        return t;
    }
    UISprite* m_Sprite = nullptr;
    int m_Finished = 0;
};

// With a duration of 1 s the expected alpha follows from frames / 60. Loop after 75 frames is at
// 1.25, which wraps to 0.25; ping-pong after 90 is at 1.5 and on its way back at 0.5, and after
// 135 is at 2.25, going up again at 0.25.
struct AlphaCase {
    const char* label;
    TweenStyle style;
    bool reverse;
    int frames;  // after the starting frame
    float alpha;
};

// Readable in the test list instead of the case's raw bytes.
void PrintTo(const AlphaCase& c, std::ostream* os) { *os << c.label; }

class TweenAlphaValues : public UITweenTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(TweenAlphaValues, AlphaFollowsTheFactor) {
    const AlphaCase c = GetParam();
    TweenAlpha* t = MakeFade(c.style);
    Frames(1);  // starts
    if (c.reverse) {
        // Reverse play counts down from the current factor, which is still 0 after the starting
        // frame. It has to be put at the end first, so that 15 frames later it is 1 - 0.25 = 0.75.
        t->SetTweenFactor(1);
        t->PlayReverse();
    }
    Frames(c.frames);
    EXPECT_NEAR(m_Sprite->Alpha(), c.alpha, 1e-3) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenAlphaValues,
                         ::testing::Values(AlphaCase{"once, halfway", TweenStyle::Once, false, 30, 0.5f},
                                           AlphaCase{"once, past the end", TweenStyle::Once, false, 90, 1.0f},
                                           AlphaCase{"reverse, a quarter in", TweenStyle::Once, true, 15, 0.75f},
                                           AlphaCase{"reverse, past the start", TweenStyle::Once, true, 90, 0.0f},
                                           AlphaCase{"loop, second round", TweenStyle::Loop, false, 75, 0.25f},
                                           AlphaCase{"ping-pong, coming back", TweenStyle::PingPong, false, 90, 0.5f},
                                           AlphaCase{"ping-pong, going again", TweenStyle::PingPong, false, 135,
                                                     0.25f}),
                         [](const auto& row) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "once, halfway" becomes "once__halfway". Labels must stay
                             // distinct after this replacement.
                             std::string s = row.param.label;
                             for (char& ch : s)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return s;
                         });

TEST_F(UITweenTest, OnceStopsAtTheEndAndCallsOnFinishedOnce) {
    TweenAlpha* t = MakeFade(TweenStyle::Once);
    // One starting frame and 60 more make exactly 1 s. The tween is not finished there; it takes
    // the following frame, which runs past the end.
    Frames(61);
    EXPECT_EQ(m_Finished, 0);
    Frames(1);
    EXPECT_EQ(m_Finished, 1);
    EXPECT_FALSE(t->Enabled());
    EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 1);
    Frames(30);
    EXPECT_EQ(m_Finished, 1);

    t->PlayReverse();  // from the end back to the start, running from the next frame on
    Frames(30);
    EXPECT_NEAR(m_Sprite->Alpha(), 0.5f, 1e-3);
    // 70 frames in reverse go past the start, and arriving there counts as a finish too, hence 2.
    Frames(40);
    EXPECT_EQ(m_Finished, 2);
    EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 0);
}

TEST_F(UITweenTest, PingPongNeverFinishes) {
    TweenAlpha* t = MakeFade(TweenStyle::PingPong);
    // Two and a half round trips, so both ends are passed several times.
    Seconds(5);
    EXPECT_EQ(m_Finished, 0);
    EXPECT_TRUE(t->Enabled());
}

TEST_F(UITweenTest, ResetToBeginningAppliesTheStartAndWaitsTheDelayAgain) {
    TweenAlpha* t = MakeFade(TweenStyle::Once);
    t->SetDelay(0.5f);
    // The 30 running frames use up the 0.5 s delay. Alpha is still the sprite's own 1 and not the
    // tween's starting 0, so nothing is written during the delay.
    Frames(31);
    EXPECT_NEAR(m_Sprite->Alpha(), 1, 1e-6) << "still in its delay: untouched";
    Frames(30);
    EXPECT_NEAR(m_Sprite->Alpha(), 0.5f, 1e-3);
    t->ResetToBeginning();
    EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 0);
    Frames(31);
    EXPECT_NEAR(m_Sprite->Alpha(), 0, 1e-6);
    // The second delay has just run out, so without this the next 60 frames would fade the sprite
    // in.
    t->SetEnabled(false);
    Frames(60);
    EXPECT_NEAR(m_Sprite->Alpha(), 0, 1e-6) << "a disabled tween stands still";
}

TEST_F(UITweenTest, IgnoreTimeScaleKeepsRunningWhilePaused) {
    TweenAlpha* paused = MakeFade(TweenStyle::Once);
    paused->SetIgnoreTimeScale(false);
    UISprite* other = MakeButton("Other", {0, 0, 0}, 10, 10);
    auto* running = other->Owner().AddComponent<TweenAlpha>();
    running->SetFrom(0);
    running->SetTo(1);
    running->SetIgnoreTimeScale(true);
    // Set before the first frame, so neither tween has started yet. The one that follows the scale
    // still writes its starting 0 and then stays there.
    Time::SetTimeScale(0);
    Frames(31);
    EXPECT_NEAR(m_Sprite->Alpha(), 0, 1e-6);
    EXPECT_NEAR(other->Alpha(), 0.5f, 1e-3);
    // The scale is static state and would carry over into later tests.
    Time::SetTimeScale(1);
}

TEST_F(UITweenTest, EaseAndCurveShapeTheValue) {
    TweenAlpha* t = MakeFade(TweenStyle::Once);
    t->SetMethod(TweenMethod::EaseIn);
    Frames(31);
    // Ease-in is 1 - sin(pi/2 * (1 - f)), which at f = 0.5 is about 0.293.
    EXPECT_NEAR(m_Sprite->Alpha(), 1 - std::sin(0.5f * 3.14159265f * 0.5f), 1e-3);
    // The method goes back to linear so that the curve alone shapes the values below.
    // SetTweenFactor applies the value at once, so no frames are needed.
    t->SetMethod(TweenMethod::Linear);
    t->SetCurve(AnimationCurve::Polyline({{0, 0}, {0.5f, 1}, {1, 0}}));  // up and back down
    t->SetTweenFactor(0.25f);
    EXPECT_NEAR(m_Sprite->Alpha(), 0.5f, 1e-4);
    t->SetTweenFactor(0.75f);
    EXPECT_NEAR(m_Sprite->Alpha(), 0.5f, 1e-4);
    t->SetCurve(AnimationCurve::EaseInOut());
    t->SetTweenFactor(0.25f);
    // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125.
    EXPECT_NEAR(m_Sprite->Alpha(), 0.15625f, 1e-4);  // smoothstep(0.25)
}

TEST_F(UITweenTest, BeginStartsFromTheCurrentValueAndReplacesAPulse) {
    GameObject* go = &MakeButton("Hotspot", {0, 0, 0}, 10, 10)->Owner();
    auto* pulse = go->AddComponent<TweenScale>();
    pulse->SetFrom({0.6f, 0.6f, 0.6f});
    pulse->SetTo({1, 1, 1});
    pulse->SetStyle(TweenStyle::PingPong);
    Frames(31);
    Vector3 now = go->LocalScale();
    // Halfway from 0.6 to 1.
    EXPECT_NEAR(now.x, 0.8f, 1e-3);

    TweenScale* bounce = TweenScale::Begin(go, 0.5f, {2, 2, 2});
    EXPECT_EQ(bounce, pulse) << "the object's scale tween is reused";
    EXPECT_EQ(bounce->Style(), TweenStyle::Once);
    EXPECT_EQ(bounce->From(), now);
    // Begin restarts the clock of the reused tween, so one of these 16 frames is a starting frame
    // again. The other 15 are 0.25 s, half of the duration.
    Frames(16);
    EXPECT_NEAR(go->LocalScale().x, 0.8f + 1.2f * 0.5f, 1e-3);
    Frames(20);
    EXPECT_FLOAT_EQ(go->LocalScale().x, 2);
    EXPECT_FALSE(bounce->Enabled());

    TweenScale::Begin(go, 0, {3, 3, 3});
    EXPECT_FLOAT_EQ(go->LocalScale().x, 3) << "no duration: at once";
}

TEST_F(UITweenTest, AlphaTweenFadesASpriteRendererOrAPanel) {
    MakeArt("test/dot", 10, 10, kRed);
    GameObject* world = GameObject::Create("Hotspot");
    auto* sr = world->AddComponent<SpriteRenderer>();
    sr->SetSprite("test/dot");
    TweenAlpha::Begin(world, 0.3f, 0);
    UIPanel* panel = MakePanel("Panel", 0);
    TweenAlpha::Begin(&panel->Owner(), 0.3f, 0.2f);
    Frames(10);
    // 9 running frames out of the 18 that make 0.3 s. The tween writes to the sprite renderer here
    // and to the panel on the other object, starting from the alpha each one has.
    EXPECT_NEAR(sr->Alpha(), 1 - 9 / 18.0f, 1e-3);
    Frames(20);
    EXPECT_FLOAT_EQ(sr->Alpha(), 0);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.2f);
}

TEST_F(UITweenTest, PositionTweenMovesLocallyOrInTheWorld) {
    GameObject* go = MakeUI("Poster", {10, 20, 0});
    TweenPosition::Begin(go, 1, {110, 20, 0});
    Frames(31);
    EXPECT_NEAR(go->LocalPosition().x, 60, 1e-3);

    GameObject* brand = GameObject::Create("Brand");
    brand->SetPosition({0, 5, 0});
    // The last argument selects world space; the call above leaves it out and moves the local
    // position.
    auto* t = TweenPosition::Begin(brand, 0.5f, {0, -10, 0}, true);
    EXPECT_TRUE(t->WorldSpace());
    Frames(40);
    EXPECT_FLOAT_EQ(brand->Position().y, -10);
}

TEST_F(UITweenTest, FinishedHandlerMayRestartTheTween) {
    TweenAlpha* t = MakeFade(TweenStyle::Once, 0, 1, 0.5f);
    t->onFinished.Add([t] {
        // The direction check ends the chain: the reverse run finishes too, and without the check
        // its finish would call PlayReverse again. The tween must also stay enabled when a handler
        // restarts it.
        if (t->IsForward()) t->PlayReverse();
    });
    // A starting frame, 30 frames for the 0.5 s, and one more to run past the end.
    Frames(32);
    EXPECT_TRUE(t->Enabled());
    Frames(40);
    EXPECT_FLOAT_EQ(m_Sprite->Alpha(), 0);
    EXPECT_EQ(m_Finished, 2);
}

TEST_F(UITweenTest, ReadsFromADocument) {
    auto doc = Document::Parse(R"({"objects": [{"name": "Panel", "components": [
        {"type": "UIPanel", "alpha": 0.5},
        {"type": "TweenPosition", "from": [0, -200], "to": [0, 0], "duration": 0.6, "delay": 0.1,
         "style": "PingPong", "method": "EaseOut", "ignoreTimeScale": false, "enabled": false,
         "animationCurve": [[0, 0], [1, 1]]}]}]})",
                               "panel.json");
    auto roots = Instantiator::Build(doc, doc->Section("objects"));
    auto* t = roots[0]->GetComponent<TweenPosition>();
    ASSERT_NE(t, nullptr);
    // Two numbers are enough for a vector, and z becomes 0.
    EXPECT_EQ(t->From(), (Vector3{0, -200, 0}));
    EXPECT_FLOAT_EQ(t->Duration(), 0.6f);
    EXPECT_FLOAT_EQ(t->Delay(), 0.1f);
    EXPECT_EQ(t->Style(), TweenStyle::PingPong);
    EXPECT_EQ(t->Method(), TweenMethod::EaseOut);
    EXPECT_FALSE(t->IgnoreTimeScale());
    EXPECT_FALSE(t->Enabled());
    EXPECT_EQ(t->Curve(), AnimationCurve::Polyline({{0, 0}, {1, 1}}));
    EXPECT_EQ(t->Class().FindField("style")->write(*t), "PingPong");

    // Three inputs that must be refused: a curve key with one number, keys of different lengths in
    // one curve, and a style name that does not exist.
    for (const char* bad :
         {R"("animationCurve": [[0, 0], [1]])", R"("animationCurve": [[0, 0, 1, 1], [1, 1]])", R"("style": "Twice")"}) {
        // Each bad field completes otherwise valid JSON. Parsing is outside the EXPECT_THROW, so
        // the exception has to come from Build.
        auto d = Document::Parse(
            std::string(R"({"objects": [{"name": "X", "components": [{"type": "TweenScale", )") + bad + "}]}]}",
            "bad.json");
        EXPECT_THROW(Instantiator::Build(d, d->Section("objects")), std::exception) << bad;
    }
}

}  // namespace
}  // namespace pc::test
