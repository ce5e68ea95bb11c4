#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "outdoor/OutdoorFixture.h"
#include "outdoor/hunting/HUN_Prince.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"

namespace pc {
namespace {

using nlohmann::json;

constexpr float kG = 9.81f;
constexpr float kDt = 0.02f;
constexpr float kPi = 3.14159265358979f;

/// A hunter at x = 20 with his bow point 1 unit up, aimed 12 degrees above the horizon, and the
/// one arrow lying at the origin.
class HuntArrowTest : public test::OutdoorFixture {
protected:
    void SetUp() override {
        OutdoorFixture::SetUp();
        Spawn(json::parse(R"([
            {"name": "Arrow", "layer": 8, "position": [0, 0], "components": [
                {"type": "Rigidbody2D", "bodyType": "Dynamic"}, {"type": "BoxCollider2D", "size": [2.6, 0.3]}]},
            {"name": "Hunter", "position": [20, 0], "components": [
                {"type": "HUN_Prince", "m_ArrowTra": "/Hunter/Bow", "m_Arrow": "/Arrow"}],
             "children": [{"name": "Bow", "position": [1, 1], "rotation": 12}]}
        ])"));
        m_Arrow = GameObject::Find("Arrow");
        m_Hunter = GameObject::Find("Hunter")->GetComponent<HUN_Prince>();
        Frames(1);
        m_Body = m_Arrow->GetComponent<Rigidbody2D>();
    }

    struct Sample {
        Vector3 pos;
        Vector2 vel;
        float rotation;
    };
    /// Frames after the shot until the arrow has fallen 6 units below the bow.
    std::vector<Sample> Trace() {
        std::vector<Sample> out;
        const float floor = m_Arrow->Position().y - 6;
        for (int i = 0; i < 400 && m_Arrow->Position().y > floor; ++i) {
            Frames(1);
            out.push_back({m_Arrow->Position(), m_Body->Velocity(), m_Arrow->Rotation()});
        }
        return out;
    }

    GameObject* m_Arrow = nullptr;
    HUN_Prince* m_Hunter = nullptr;
    Rigidbody2D* m_Body = nullptr;
};

// The arrow leaves along its aim with speed impulse / mass and then follows the closed-form
// parabola for that start; facing left the aim is 160.2 degrees, facing right the bow's 12.
TEST_F(HuntArrowTest, FollowsTheBallisticArcForItsMassAndImpulse) {
    struct Case {
        Vector3 facing;
        float aimDegrees;
    };
    for (const Case c : {Case{Vector3::Left(), 160.2f}, Case{Vector3::Right(), 12.0f}}) {
        SCOPED_TRACE(c.aimDegrees);
        m_Hunter->SetDirection(c.facing);
        m_Hunter->Shoot();
        const Vector3 start = m_Arrow->Position();
        const float mass = m_Body->Mass();
        EXPECT_GE(mass, 0.3f);
        EXPECT_LE(mass, 0.8f);
        const float aim = c.aimDegrees * kPi / 180;
        const float vx = 5 * std::cos(aim) / mass;
        const float vy = 5 * std::sin(aim) / mass;
        const std::vector<Sample> trace = Trace();
        ASSERT_GT(trace.size(), 10u);
        EXPECT_LT(trace.back().pos.y, start.y - 5);
        EXPECT_EQ(trace.front().pos.x < start.x, c.facing == Vector3::Left());
        float lastSine = 2;
        bool rose = false;
        for (const Sample& s : trace) {
            const float t = (s.pos.x - start.x) / vx;
            const float y = start.y + vy * t - kG * t * t / 2;
            // The fixed step lags the continuous fall by g dt t / 2.
            EXPECT_NEAR(s.pos.y, y, kG * kDt * t / 2 + 1e-3f) << "t " << t;
            EXPECT_NEAR(s.vel.x, vx, 1e-3f);
            rose = rose || s.pos.y > start.y + 0.1f;
            // Pointing along the path, turning downward all the time.
            const float along = std::atan2(s.vel.y, s.vel.x) * 180 / kPi;
            EXPECT_NEAR(s.rotation, along, 0.01f);
            // Its nose only ever dips: facing left the angle runs from 160 through 180 to -100.
            const float sine = std::sin(s.rotation * kPi / 180);
            EXPECT_LE(sine, lastSine + 1e-6f);
            lastSine = sine;
        }
        EXPECT_TRUE(rose) << "the arrow never went up";
    }
}

// An impulse changes the velocity at once by impulse / mass, so of two arrows the lighter one is
// faster and lands further away; the same arrow comes back to the bow for the next shot.
TEST_F(HuntArrowTest, LighterArrowFliesFurtherAndTheArrowIsReused) {
    float landed[2] = {};
    float speed[2] = {};
    for (int shot = 0; shot < 2; ++shot) {
        m_Hunter->SetDirection(Vector3::Right());
        m_Hunter->Shoot();
        const float mass = shot == 0 ? 0.3f : 0.8f;
        m_Body->SetMass(mass);
        m_Body->SetVelocity({});
        const float aim = 12 * kPi / 180;
        m_Body->AddForce({5 * std::cos(aim), 5 * std::sin(aim)}, ForceMode2D::Impulse);
        EXPECT_NEAR(m_Body->Velocity().x, 5 * std::cos(aim) / mass, 1e-3f);
        const std::vector<Sample> trace = Trace();
        speed[shot] = trace.front().vel.x;
        landed[shot] = trace.back().pos.x;
        EXPECT_EQ(GameObject::Find("Arrow"), m_Arrow);
    }
    EXPECT_GT(speed[0], speed[1]);
    EXPECT_GT(landed[0], landed[1]);
}

// Before his first shot the arrow rides on the bow, aimed as a shot would leave, wherever he
// rides; it neither falls nor drifts there.
TEST_F(HuntArrowTest, RidesOnTheBowUntilTheFirstShot) {
    Spawn(json::parse(R"([{"name": "Ground", "position": [0, -3.1], "components": [
        {"type": "BoxCollider2D", "size": [200, 1]}]}])"));
    GameObject* bow = GameObject::Find("Hunter/Bow");
    EXPECT_TRUE(m_Hunter->IsArrowNocked());
    for (const Vector3 facing : {Vector3::Right(), Vector3::Left()}) {
        m_Hunter->SetDirection(facing);
        for (int i = 0; i < 120; ++i) {
            m_Hunter->Owner().Translate({facing.x * 0.05f, 0, 0});
            Frames(1);
            ASSERT_NEAR(m_Arrow->Position().x, bow->Position().x, 1e-4f) << "frame " << i;
            ASSERT_NEAR(m_Arrow->Position().y, bow->Position().y, 1e-4f) << "frame " << i;
        }
        EXPECT_NEAR(m_Arrow->Rotation(), facing == Vector3::Right() ? 12.0f : 160.2f, 1e-3f);
    }
}

// Wherever it comes down, the arrow lies flat on the grass: its middle half its thickness above
// the ground's top, pointing right, and stays so. (Read back as it came to rest, a body on the
// ground moves down by one step of gravity, which used to stand the arrow on its point well above
// the grass.)
TEST_F(HuntArrowTest, LiesFlatOnTheGroundAfterAShot) {
    Spawn(json::parse(R"([{"name": "Ground", "position": [0, -3.1], "components": [
        {"type": "BoxCollider2D", "size": [200, 1]}]}])"));
    const float groundTop = -2.6f;
    for (const Vector3 facing : {Vector3::Left(), Vector3::Right()}) {
        SCOPED_TRACE(facing.x);
        m_Hunter->SetDirection(facing);
        m_Hunter->Shoot();
        EXPECT_FALSE(m_Hunter->IsArrowNocked());
        Frames(60 * 4);
        EXPECT_TRUE(m_Hunter->IsArrowLanded());
        // Shrunk to 0.6, the arrow's box is 0.18 thick.
        const float lying = groundTop + 0.6f * 0.3f / 2;
        for (int i = 0; i < 60 * 2; ++i) {
            Frames(1);
            ASSERT_NEAR(m_Arrow->Position().y, lying, 0.02f) << "frame " << i;
            ASSERT_NEAR(m_Arrow->Rotation(), 0.0f, 1e-3f) << "frame " << i;
        }
        EXPECT_FALSE(m_Hunter->IsArrowNocked());
    }
}

// With no ground under it (the forest tile it lay on has moved on) the arrow does not fall for
// ever: once 12 units below the bow it is back on the bow, at full size.
TEST_F(HuntArrowTest, AnArrowWithNothingUnderItComesBackToTheBow) {
    m_Hunter->SetDirection(Vector3::Right());
    m_Hunter->Shoot();
    GameObject* bow = GameObject::Find("Hunter/Bow");
    bool below = false;
    for (int i = 0; i < 60 * 5 && !m_Hunter->IsArrowNocked(); ++i) {
        Frames(1);
        below = below || m_Arrow->Position().y < bow->Position().y - 11;
    }
    EXPECT_TRUE(below);
    ASSERT_TRUE(m_Hunter->IsArrowNocked());
    EXPECT_NEAR(m_Arrow->Position().y, bow->Position().y, 1e-4f);
    EXPECT_NEAR(m_Arrow->LocalScale().x, 1.0f, 1e-4f);
    Frames(30);
    EXPECT_NEAR(m_Arrow->Position().y, bow->Position().y, 1e-4f);
}

// A hunter whose animations lack "Shoot" would wait for its end for ever: he is given back.
TEST_F(HuntArrowTest, WithoutTheShootClipHeGetsControlBack) {
    m_Hunter->ActionBegin(ActionType::Shoot, m_Arrow);
    EXPECT_EQ(m_Hunter->m_State, PrinceState::Control);
    EXPECT_TRUE(LogContains("no animation state \"Shoot\""));
}

TEST(HuntArrowAngle, IsSignedByTheVerticalAndZeroWhenStill) {
    struct Case {
        Vector2 v;
        float degrees;
    };
    for (const Case c : {Case{{0, 0}, 0}, Case{{3, 0}, 0}, Case{{-3, 0}, 180}, Case{{1, 1}, 45}, Case{{1, -1}, -45},
                         Case{{-1, -1}, -135}, Case{{0, 2}, 90}}) {
        EXPECT_NEAR(HUN_Prince::FlightAngle(c.v), c.degrees, 1e-3f) << c.v.x << "," << c.v.y;
    }
}

}  // namespace
}  // namespace pc
