/*
 * Checks how the meadow's background follows the prince. Two things move the tiles: a wrap, which
 * carries a tile left behind by more than its width of 49 over its neighbour by 98, and a drift of
 * the middle and far layers in step with his speed. The wrap tests put the prince somewhere and
 * run one frame; the drift tests either call the layer step directly or set his speed and let time
 * pass.
 */
#include <gtest/gtest.h>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "interaction/Prince.h"
#include "outdoor/OutdoorFixture.h"
#include "outdoor/archery/MS_ARC.h"
#include "platform/scene/GameObject.h"

namespace pc {
namespace {

class ScrollingFieldTest : public test::OutdoorFixture {
protected:
    GameObject* Tile(const char* name) const { return GameObject::Find(name); }
    MS_ARC* Controller() const { return GameObject::Find("MS_ARC")->GetComponent<MS_ARC>(); }
    // The position and the facing are both set before the frame runs, because the wrap depends on
    // the two together.
    void Place(float x, Vector3 facing) {
        m_PrinceGo->SetPosition({x, 0, 0});
        m_Prince->SetDirection(facing);
        Frames(1);
    }
};

TEST_F(ScrollingFieldTest, TilesAreFortyNineWideAndTheBirdsSing) {
    EXPECT_FLOAT_EQ(Controller()->m_TileWidth, 49);
    EXPECT_EQ(Controller()->m_PrinceTra.Get(), m_PrinceGo);
    EXPECT_TRUE(App::Instance().Audio().IsSoundPlaying("birds-forest_loop"));
}

TEST_F(ScrollingFieldTest, ATileJumpsNinetyEightAheadOnlyOnTheSideHeFaces) {
    struct Case {
        const char* what;
        float prince;
        bool right;
        float near1, near2;
    };
    // With tiles at 0 and 49, a prince at 49.1 is 49.1 past tile 1, so facing right sends it to 0
    // + 98, while tile 2 is only 0.1 behind and stays. At -0.1 facing left, tile 2 is 49.1 away
    // and goes to 49 - 98 = -49.
    const Case cases[] = {
        {"facing right, not yet past tile 1 by a width", 48.9f, true, 0, 49},
        {"facing right, past tile 1 by more than a width", 49.1f, true, 98, 49},
        {"facing left at the same place: nothing behind him moves", 49.1f, false, 0, 49},
        {"facing left, tile 2 more than a width ahead", -0.1f, false, 0, -49},
        {"facing right at the same place: nothing ahead of him moves back", -0.1f, true, 0, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tiles go back to their start for each case, or a jump from the case before would
        // carry over.
        Tile("Near1")->SetPosition({0, 0, 0});
        Tile("Near2")->SetPosition({49, 0, 0});
        Place(c.prince, c.right ? Vector3::Right() : Vector3::Left());
        EXPECT_NEAR(Tile("Near1")->Position().x, c.near1, 1e-3);
        EXPECT_NEAR(Tile("Near2")->Position().x, c.near2, 1e-3);
    }
}

TEST_F(ScrollingFieldTest, EveryLayerWrapsAtMostOneTileAFrame) {
    // At 200 both tiles of a layer are more than a width behind, which shows that one frame moves
    // just one of them.
    Place(200, Vector3::Right());
    // Tile 1 of each layer moved first; the frame after, tile 2.
    for (const char* t : {"Near1", "Mid1", "Far1"}) EXPECT_NEAR(Tile(t)->Position().x, 98, 0.5) << t;
    for (const char* t : {"Near2", "Mid2", "Far2"}) EXPECT_NEAR(Tile(t)->Position().x, 49, 0.5) << t;
    // Still too far behind, tile 1 is looked at first again: one more jump of its own.
    Frames(1);
    // Tile 1 at 98 is still 102 behind the prince, so it jumps again to 196. Tile 2, 151 behind,
    // has to wait.
    for (const char* t : {"Near1", "Mid1", "Far1"}) EXPECT_NEAR(Tile(t)->Position().x, 196, 0.5) << t;
    for (const char* t : {"Near2", "Mid2", "Far2"}) EXPECT_NEAR(Tile(t)->Position().x, 49, 0.5) << t;
}

TEST_F(ScrollingFieldTest, TheMiddleAndFarLayersDriftWithHisSpeedAndTheNearOnesDoNot) {
    // The direct call takes a speed and a time step and runs no frame, so neither a wrap nor the
    // prince's own update can disturb the sums. The middle layer moves 3 * 0.5 * 0.2 = 0.3 and the
    // far layer 3 * 0.5 * 0.5 = 0.75.
    Controller()->MoveLayers({3, 0, 0}, 0.5f);
    EXPECT_NEAR(Tile("Mid1")->Position().x, 3 * 0.5f * 0.2f, 1e-5);
    EXPECT_NEAR(Tile("Mid2")->Position().x, 49 + 3 * 0.5f * 0.2f, 1e-5);
    EXPECT_NEAR(Tile("Far1")->Position().x, 3 * 0.5f * 0.5f, 1e-5);
    EXPECT_NEAR(Tile("Far2")->Position().x, 49 + 3 * 0.5f * 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(Tile("Near1")->Position().x, 0);
    EXPECT_FLOAT_EQ(Tile("Near2")->Position().x, 49);
}

TEST_F(ScrollingFieldTest, NothingDriftsWhileHeStands) {
    Seconds(2);
    EXPECT_FLOAT_EQ(Tile("Mid1")->Position().x, 0);
    EXPECT_FLOAT_EQ(Tile("Far1")->Position().x, 0);
    // The frame's own step uses his velocity: walking left at 2 a second drifts the far layer left.
    m_Prince->m_State = PrinceState::WalkTo;  // so his own update leaves m_Speed alone
    m_Prince->m_Speed = {-2, 0, 0};
    Seconds(1);
    // One second at -2 gives -2 * 0.5 = -1 for the far layer and -2 * 0.2 = -0.4 for the middle
    // one. The tolerance allows for a frame or so more or less.
    EXPECT_NEAR(Tile("Far1")->Position().x, -1.0f, 0.05f);
    EXPECT_NEAR(Tile("Mid1")->Position().x, -0.4f, 0.02f);
}

}  // namespace
}  // namespace pc
