/*
 * Checks that the two background pages of a room leapfrog each other so that the prince does not
 * run out of scenery. The first test calls RecyclePages directly with a table of positions. The
 * others spawn the stable with its controller, move the prince and run frames, so that the
 * controller moves the pages itself. His facing decides the direction, and at most one page moves
 * in a frame.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "rooms/RoomFixture.h"
#include "rooms/stable/MS_STA.h"
#include "rooms/stable/STA_Prince.h"

namespace pc {
namespace {

constexpr float W = 46.45f;  // the stable's page width

class RoomControllerTest : public test::RoomFixture {};

struct RecycleCase {
    const char* what;
    bool facingRight;
    // Positions along x before the call; the wanted values after it follow on the next line.
    float page1, page2, prince;
    float want1, want2;
    int moved;  // 0 none, 1 page 1, 2 page 2
};

TEST_F(RoomControllerTest, RecyclesTheLaggingPageByFacingPageOneFirst) {
    // A page moves by two widths once the prince is more than one width past it. Facing right with
    // the pages at 0 and W, a prince at W - 0.01 moves nothing, while one at W + 0.1 sends page 1
    // to 2 W, just beyond page 2. Facing left mirrors this: at -0.1 the page at W is over a width
    // ahead of him and goes to -W.
    const RecycleCase cases[] = {
        {"right, both pages still near", true, 0, W, W - 0.01f, 0, W, 0},
        {"right, page 1 over a width behind", true, 0, W, W + 0.1f, 2 * W, W, 1},
        {"right, page 2 over a width behind", true, 2 * W, W, 2 * W + 0.1f, 2 * W, 3 * W, 2},
        {"right, both behind: page 1 only", true, 0, W, 5 * W, 2 * W, W, 1},
        {"right, a page far ahead is left alone", true, 0, W, -5 * W, 0, W, 0},
        {"left, both pages still near", false, 0, W, 0.01f, 0, W, 0},
        {"left, page 2 over a width ahead", false, 0, W, -0.1f, 0, -W, 2},
        {"left, page 1 over a width ahead", false, 0, -W, -W - 0.1f, -2 * W, -W, 1},
        {"left, both ahead: page 1 only", false, 0, W, -5 * W, -2 * W, W, 1},
        {"left, pages far behind are left alone", false, 0, W, 5 * W, 0, W, 0},
    };
    for (const RecycleCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* p1 = GameObject::Create("Page1");
        GameObject* p2 = GameObject::Create("Page2");
        // Heights and depths differ between the pages and none of them is 0, so a value that was
        // reset or swapped shows up below.
        p1->SetPosition({c.page1, 1.5f, 3});
        p2->SetPosition({c.page2, -0.5f, 2});
        GameObject* moved = RoomController::RecyclePages(*p1, *p2, c.prince, c.facingRight, W);
        EXPECT_EQ(moved, c.moved == 1 ? p1 : c.moved == 2 ? p2 : nullptr);
        EXPECT_NEAR(p1->Position().x, c.want1, 1e-3);
        EXPECT_NEAR(p2->Position().x, c.want2, 1e-3);
        // A moved page keeps its height and comes to z 0; the other one is untouched.
        EXPECT_FLOAT_EQ(p1->Position().y, 1.5f);
        EXPECT_FLOAT_EQ(p2->Position().y, -0.5f);
        EXPECT_FLOAT_EQ(p1->Position().z, c.moved == 1 ? 0.0f : 3.0f);
        EXPECT_FLOAT_EQ(p2->Position().z, c.moved == 2 ? 0.0f : 2.0f);
        // Removed at once, so the next row does not start with two pages of the same names in the
        // scene.
        GameObject::DestroyImmediate(p1);
        GameObject::DestroyImmediate(p2);
    }
}

/// The stable's controller with its prince and two pages, as the scene lays them out.
class StableRoomTest : public test::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        auto roots = Spawn(nlohmann::json::parse(R"([
            {"name": "MS_STA", "components": [{"type": "MS_STA", "m_Prince": "/Prince",
                                               "m_Page1": "/Page1", "m_Page2": "/Page2"}]},
            {"name": "Page1", "position": [0, 0]},
            {"name": "Page2", "position": [46.45, 0]},
            {"name": "Prince", "components": [{"type": "STA_Prince"}]}
        ])"));
        // The roots come back in the order of the document, with the controller at index 0.
        m_Page1 = roots[1];
        m_Page2 = roots[2];
        m_Prince = roots[3];
        Frames(1);
        m_Ctrl = m_Prince->GetComponent<STA_Prince>();
    }

    /// The background shows wherever a screen up to 2.17:1 (16.7 units each side) can look.
    void ExpectViewCovered() const {
        const float x = m_Prince->Position().x;
        // A page is centred on its position and reaches half a width to each side: pages at 0 and
        // W cover about -23.2 to 69.7.
        float lo = std::min(m_Page1->Position().x, m_Page2->Position().x) - W / 2;
        float hi = std::max(m_Page1->Position().x, m_Page2->Position().x) + W / 2;
        EXPECT_NEAR(std::fabs(m_Page1->Position().x - m_Page2->Position().x), W, 1e-2)
            << "the pages must stay side by side";
        // The margin is about 6.5 units. Just before page 1 leaves 0, a walker facing right is at
        // 46.45 and the screen ends at 63.15, with scenery up to 69.7.
        EXPECT_LE(lo, x - 16.7f);
        EXPECT_GE(hi, x + 16.7f);
    }

    GameObject* m_Page1 = nullptr;
    GameObject* m_Page2 = nullptr;
    GameObject* m_Prince = nullptr;
    STA_Prince* m_Ctrl = nullptr;
};

TEST_F(StableRoomTest, TakesTheStableWidthAndThePrinceAtStart) {
    auto* ctrl = GameObject::FindObjectOfType<MS_STA>();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_FLOAT_EQ(ctrl->m_Width, 46.45f);
    EXPECT_EQ(ctrl->m_PrinceCtrl.Get(), m_Ctrl);
    EXPECT_EQ(ctrl->m_PrinceTransform.Get(), m_Prince);
}

TEST_F(StableRoomTest, WalkingThreeHundredUnitsEitherWayAlwaysFindsAPageAhead) {
    // The walk to the left starts where the one to the right ended, so it also covers turning
    // round with the pages far from their first places.
    for (float facing : {1.0f, -1.0f}) {
        SCOPED_TRACE(facing > 0 ? "walking right" : "walking left");
        m_Ctrl->SetDirection({facing, 0, 0});
        const float start = m_Prince->Position().x;
        int moves = 0;
        while (std::fabs(m_Prince->Position().x - start) < 300) {
            const float before1 = m_Page1->Position().x, before2 = m_Page2->Position().x;
            m_Prince->Translate({facing * 0.2f, 0, 0});
            Frames(1);
            // Each comparison counts as 0 or 1, so the sum is the number of pages that moved in
            // this frame.
            const int moved = (m_Page1->Position().x != before1) + (m_Page2->Position().x != before2);
            ASSERT_LE(moved, 1) << "both pages moved in one frame at x = " << m_Prince->Position().x;
            moves += moved;
            ExpectViewCovered();
            // At 0.2 units a step the walk takes about 1500 frames, so it stops at the first
            // failure instead of reporting the same one over and over.
            if (HasFailure()) return;
        }
        // One page moves for each width walked, and 300 / 46.45 is about 6.5.
        EXPECT_GE(moves, 6);
    }
}

TEST_F(StableRoomTest, AFarJumpIsCaughtUpOnePageAFrame) {
    m_Ctrl->SetDirection({1, 0, 0});
    // Ten widths in one step, far more than a single move of two widths can make up.
    m_Prince->SetPosition({10 * W, 0, 0});
    Frames(1);
    EXPECT_NEAR(m_Page1->Position().x, 2 * W, 1e-3) << "page 1 moves first";
    EXPECT_NEAR(m_Page2->Position().x, W, 1e-3);
    Frames(1);
    EXPECT_NEAR(m_Page1->Position().x, 4 * W, 1e-3) << "page 1 is tested first every frame";
    EXPECT_NEAR(m_Page2->Position().x, W, 1e-3);
    // Page 1 needs five moves to get from 0 to 10 W and page 2 at least four to reach 9 W, so
    // thirty frames are ample even at one move a frame.
    Frames(30);
    ExpectViewCovered();
}

TEST_F(StableRoomTest, FacingDecidesWhichWayPagesMove) {
    // He stands far right of both pages but faces left: nothing lies ahead of him to fill in.
    m_Prince->SetPosition({3 * W, 0, 0});
    m_Ctrl->SetDirection({-1, 0, 0});
    Frames(5);
    EXPECT_FLOAT_EQ(m_Page1->Position().x, 0);
    EXPECT_FLOAT_EQ(m_Page2->Position().x, W);
    m_Ctrl->SetDirection({1, 0, 0});
    // Nothing but the facing has changed: page 1 is three widths behind him and now moves in the
    // very next frame.
    Frames(1);
    EXPECT_NEAR(m_Page1->Position().x, 2 * W, 1e-3);
}

}  // namespace
}  // namespace pc
