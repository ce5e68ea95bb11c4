/*
 * Takes an ARC_Mouse through its states: DownIdle until a tap, WalkDown for a 5 s dig that leaves
 * a trail, then DownIdle again; or WaitEnd after End, until the mole is out of view and the prince
 * has passed it. SetUp hangs the mole under one of two ground tiles and runs a frame before a test
 * touches it. The tests then tap it, let time pass, and move the fixture's prince and view to
 * bring about or hold off the mole's own reset.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "outdoor/OutdoorFixture.h"
#include "outdoor/archery/ARC_Mouse.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace pc {
namespace {

using nlohmann::json;

/// The mole under the first ground tile at (2, -6.2), its holes and a tunnel piece template.
class MoleTest : public test::OutdoorFixture {
protected:
    void SetUp() override {
        OutdoorFixture::SetUp();
        auto mole = Spawn(json::parse(R"([
            {"name": "Road", "active": false, "components": [{"type": "SpriteRenderer"}]},
            {"name": "StartHole", "position": [2, -2.2], "components": [{"type": "SpriteRenderer"}]},
            {"name": "Mole", "components": [{"type": "SpriteRenderer"}, {"type": "Animator", "controller": "mole"},
                {"type": "ARC_Mouse", "m_Road": "/Road", "m_MoveRoad": "/Mole/MoveRoad", "m_StartHole": "/StartHole",
                 "m_Hole": "/Mole/Hole", "m_Hole2": "/Mole/Hole2"}],
             "children": [{"name": "MoveRoad"}, {"name": "Hole"}, {"name": "Hole2"}]}
        ])"),
                          json::parse(R"({"clips": {"still": {"length": 1, "curves": []}},
            "controllers": {"mole": {"states": [{"name": "Idle", "clip": "still"}, {"name": "Walk", "clip": "still"}]}}})"));
        GameObject* near1 = GameObject::Find("Near1");
        // Spawn's result is indexed in the order of the JSON list, so the mole has to stay the
        // third entry there.
        m_MoleGo = mole[2];
        m_MoleGo->GetComponent<ARC_Mouse>()->m_Page1 = near1;
        m_MoleGo->GetComponent<ARC_Mouse>()->m_Page2 = GameObject::Find("Near2");
        m_MoleGo->SetParent(near1, false);
        // Parent and local position are set before the first frame runs; local (2, -6.2) is also
        // the place Reset is expected to return the mole to.
        m_MoleGo->SetLocalPosition({2, -6.2f, 0});
        GivePicture(*GameObject::Find("StartHole"), 2, 1);
        GivePicture(*m_MoleGo, 1.8f, 1.2f);
        Frames(1);
        m_Mole = m_MoleGo->GetComponent<ARC_Mouse>();
    }
    // Counts the trail entries whose object still exists; an entry whose Get() is null is left
    // out, so the result can be lower than m_Trail.size().
    int TrailPieces() const {
        int n = 0;
        for (const auto& piece : m_Mole->m_Trail)
            if (piece.Get()) ++n;
        return n;
    }

    GameObject* m_MoleGo = nullptr;
    ARC_Mouse* m_Mole = nullptr;
};

TEST_F(MoleTest, ATapDigsForFiveSecondsAndTapsWhileDiggingDoNothing) {
    EXPECT_EQ(m_Mole->m_State, ARC_Mouse::MouseState::DownIdle);
    EXPECT_FALSE(m_Mole->m_MoveRoad.Get()->ActiveSelf());
    m_Mole->OnClick();
    EXPECT_EQ(m_Mole->m_State, ARC_Mouse::MouseState::WalkDown);
    EXPECT_TRUE(App::Instance().Audio().IsSoundPlaying("mouse_touch"));
    EXPECT_TRUE(m_MoleGo->GetComponent<Animator>()->IsInState("Walk"));
    Seconds(2);
    EXPECT_TRUE(App::Instance().Audio().IsSoundPlaying("mouse_loop"));
    m_Mole->OnClick();  // a second 5 s must not start
    // 4.9 s after the first tap the dig is still on, and 0.2 s later it must be over. Had the
    // second tap started the time again, the mole would dig until 7 s and the DownIdle check would
    // fail.
    Seconds(2.9);
    EXPECT_EQ(m_Mole->m_State, ARC_Mouse::MouseState::WalkDown);
    Seconds(0.2);
    EXPECT_EQ(m_Mole->m_State, ARC_Mouse::MouseState::DownIdle);
    EXPECT_TRUE(m_MoleGo->GetComponent<Animator>()->IsInState("Idle"));
    EXPECT_FALSE(App::Instance().Audio().IsSoundPlaying("mouse_loop"));
    // 3 units a second for 5 s, nearly level; a piece on entering and every 0.5 s after.
    EXPECT_NEAR(m_MoleGo->Position().x, 2 + 15, 0.6);
    // One piece on entering and ten at 0.5 s steps make 11; the tolerance of 1 allows for the
    // piece due just as the dig ends.
    EXPECT_NEAR(TrailPieces(), 11, 1);
    const int pieces = TrailPieces();
    Seconds(3);
    EXPECT_EQ(TrailPieces(), pieces) << "the trail stays until a reset";
    EXPECT_EQ(m_Mole->m_State, ARC_Mouse::MouseState::DownIdle);
}

TEST_F(MoleTest, ItKeepsToTheSoilBandAndNeverTiltsFarFromLevel) {
    struct Case {
        float y;
        float turn;
    };
    // Near the top of the band m_Turn is expected to be -3 and near the bottom 3, so the mole is
    // steered back from either edge.
    for (const Case& c : {Case{-5.4f, -3}, Case{-7.3f, 3}}) {
        // Reset has to come before SetPosition, because it puts the mole back at its starting
        // place.
        m_Mole->Reset();
        m_MoleGo->SetPosition({2, c.y, 0});
        m_Mole->OnClick();
        Frames(1);
        EXPECT_FLOAT_EQ(m_Mole->m_Turn, c.turn) << "at y " << c.y;
        // Long enough for the 5 s dig to finish, since a tap during a dig is ignored and the one
        // after the loop must start a new dig.
        Seconds(5.5);
    }
    m_Mole->OnClick();
    // 290 frames are about 4.8 s, so the whole watch falls within one dig.
    for (int i = 0; i < 290; ++i) {
        Frames(1);
        float a = std::fmod(m_MoleGo->Rotation(), 360.0f);
        // A slight downward tilt may read as 357 degrees; taking off 360 gives -3, so the limit
        // below holds for tilts both ways.
        if (a > 180) a -= 360;
        ASSERT_LT(std::fabs(a), 5.5f) << "frame " << i;
    }
}

TEST_F(MoleTest, TheTrailKeepsThirtyPiecesAndItsFirstOverflowFadesTheStartHoleForGood) {
    GameObject* hole = GameObject::Find("StartHole");
    // Right of the start hole, so that the hole going out of sight does not reset the mole.
    m_PrinceGo->SetPosition({10, 0, 0});
    // Three digs of about 11 pieces each make some 33, enough to go over the 30 the trail keeps.
    for (int dig = 0; dig < 3; ++dig) {
        m_Mole->OnClick();
        Seconds(5.1);
    }
    EXPECT_LE(TrailPieces(), 31);
    EXPECT_EQ(static_cast<int>(m_Mole->m_Trail.size()), 30);
    // Leaves time for the fade that the overflow began, as the hole is expected to be inactive
    // only afterwards.
    Seconds(0.6);
    EXPECT_FALSE(hole->ActiveSelf());
    // 45 units on, the mole rides with the nearer ground tile, and so does its newest trail.
    EXPECT_EQ(m_MoleGo->Parent(), GameObject::Find("Near2"));
    EXPECT_EQ(m_Mole->m_Trail.back()->Parent(), GameObject::Find("Near2"));
    m_Mole->Reset();
    EXPECT_EQ(m_Mole->m_State, ARC_Mouse::MouseState::DownIdle);
    EXPECT_TRUE(m_Mole->m_Trail.empty());
    EXPECT_FLOAT_EQ(m_MoleGo->LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(m_MoleGo->LocalPosition().y, -6.2f);
    EXPECT_FALSE(hole->ActiveSelf()) << "a reset does not bring the start hole back";
}

TEST_F(MoleTest, OutOfTheGroundItWaitsUntilThePrinceHasPassedOutOfView) {
    m_Mole->End();
    EXPECT_EQ(m_Mole->m_State, ARC_Mouse::MouseState::WaitEnd);
    EXPECT_TRUE(m_Mole->m_Hole2->ActiveSelf()) << "the exit hole stays where it was made";
    // End moves the mole at once, 1.9 to the right and 1.22 down, from (2, -6.2) to (3.9, -7.42).
    EXPECT_NEAR(m_MoleGo->Position().x, 2 + 1.9f, 1e-3);
    EXPECT_NEAR(m_MoleGo->Position().y, -6.2f - 1.22f, 1e-3);
    m_Mole->OnClick();
    EXPECT_EQ(m_Mole->m_State, ARC_Mouse::MouseState::WaitEnd);
    // Out of view with the prince still to its left (past the start hole): it waits.
    m_PrinceGo->SetPosition({3, 0, 0});
    LookAt(-100);
    Frames(1);
    EXPECT_EQ(m_Mole->m_State, ARC_Mouse::MouseState::WaitEnd);
    LookAt(0);
    m_PrinceGo->SetPosition({30, 0, 0});
    // The prince at 30 is now right of the mole at 3.9 and the view is far from it, so both
    // conditions hold and one frame is enough for the reset.
    LookAt(100);
    Frames(1);
    EXPECT_EQ(m_Mole->m_State, ARC_Mouse::MouseState::DownIdle);
    EXPECT_FLOAT_EQ(m_MoleGo->LocalPosition().x, 2);
    // After the reset the exit hole is a child of the mole again, as it was when spawned.
    EXPECT_EQ(m_Mole->m_Hole2->Parent(), m_MoleGo);
}

}  // namespace
}  // namespace pc
