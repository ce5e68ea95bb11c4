/*
 * Pinches the castle map and checks that its size, the prince's limits and his walking speed
 * change together. A pinch is injected as input and takes effect in the next frame, unless he is
 * changing floors. The last test covers the way back, from positions on a shrunken map to the
 * normal size at which they are stored.
 */
#include "castle_map/SceneScale.h"

#include "castle_map/MapFixture.h"
#include "castle_map/SEL_Prince.h"
#include "core/App.h"
#include "core/MgrData.h"
#include "platform/input/Input.h"

namespace pc::test {
namespace {

class MapPinchTest : public MapFixture {
protected:
    SceneScale& Scale() const { return *Find("/Map")->GetComponent<SceneScale>(); }
    // The frame is part of the pinch: the injected delta is only acted on when the map next
    // updates.
    void Pinch(float delta) {
        Input::Get().InjectPinch(delta);
        Frames(1);
    }
};

TEST_F(MapPinchTest, EachPinchUnitChangesTheSizeByAThousandthWithinHalfAndOne) {
    struct Case {
        float start;
        float delta;
        float expected;
    };
    const Case cases[] = {
        {1.0f, -100, 0.9f},  // fingers together: smaller
        {0.6f, 150, 0.75f},  // apart: bigger
        {0.95f, 250, 1.0f},  // 1.2 stops at the largest size
        {0.6f, -200, 0.5f},  // 0.4 stops at the smallest
        {0.5f, -10, 0.5f},   // already smallest
        {0.5f, 1, 0.501f},
    };
    OpenMap();
    for (const Case& c : cases) {
        // Sets the size but not the map's scale; the pinch that follows has to bring the two
        // together. All cases share one open map, so each starts with the scale the previous one
        // left.
        Scale().m_Size = c.start;
        Pinch(c.delta);
        EXPECT_NEAR(Scale().m_Size, c.expected, 1e-5) << c.start << " + " << c.delta;
        EXPECT_NEAR(Find("/Map")->LocalScale().x, c.expected, 1e-5);
        EXPECT_NEAR(Find("/Map")->LocalScale().y, c.expected, 1e-5);
        EXPECT_NEAR(Find("/Map")->LocalScale().z, c.expected, 1e-5);
    }
}

TEST_F(MapPinchTest, HisLimitsAndSpeedScaleWithTheMap) {
    OpenMapAndFinishOpening();
    // 1 - 0.6 would be 0.4, so the size stops at 0.5 and everything below is exactly half: limits,
    // speed, and his y of -17.4.
    Pinch(-600);
    ASSERT_FLOAT_EQ(Scale().m_Size, 0.5f);
    EXPECT_EQ(Prince().m_FirstFloorLimit, Vector2(-20, 20));
    EXPECT_EQ(Prince().m_SecondFloorLimit, Vector2(-12.5f, 11));
    EXPECT_FLOAT_EQ(Prince().m_WalkSpeed, 1.5f);
    EXPECT_NEAR(PrinceObject().Position().y, -8.7f, 1e-4) << "he shrinks with the map";

    const Vector3 start = PrinceObject().Position();
    HoldAtWorld({start.x - 5, start.y, 0});
    Seconds(1);
    EXPECT_NEAR(PrinceObject().Position().x, start.x - 1.5f, 0.1) << "half speed at half size";
    Release();

    // 0.5 + 1 stops at 1. Getting the exact normal values back shows that repeated pinches do not
    // accumulate in limits or speed.
    Pinch(1000);
    EXPECT_FLOAT_EQ(Scale().m_Size, 1);
    EXPECT_EQ(Prince().m_FirstFloorLimit, Vector2(-40, 40));
    EXPECT_FLOAT_EQ(Prince().m_WalkSpeed, 3);
}

TEST_F(MapPinchTest, PinchingDuringAFloorChangeDoesNothing) {
    OpenMapAndFinishOpening();
    // The call sets the floor state to Changing at once, so the pinch, which would otherwise give
    // 0.8, arrives during the change.
    Prince().GoUpStairs();
    Pinch(-200);
    EXPECT_FLOAT_EQ(Scale().m_Size, 1);
    EXPECT_EQ(Find("/Map")->LocalScale(), Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(Prince().m_WalkSpeed, 3);
}

TEST_F(MapPinchTest, ADoorLeftFromAPinchedMapIsRememberedAtTheMapsNormalSize) {
    OpenMapAndFinishOpening();
    Pinch(-500);
    ASSERT_FLOAT_EQ(Scale().m_Size, 0.5f);
    Prince().GoToStable();
    // At half size the stable door stands at (1, -8.7): stored as is, he would come back above
    // y -10, on the second floor, in a map of normal size.
    Vector3 stored = App::Instance().Data().m_PrincePos;
    // The position is divided by the map's size before it is stored: 1 / 0.5 = 2 and -8.7 / 0.5 =
    // -17.4.
    EXPECT_NEAR(stored.x, 2, 1e-4);
    EXPECT_NEAR(stored.y, -17.4f, 1e-4);
    EXPECT_EQ(SEL_Prince::FloorOf(stored), FloorState::FirstFloor);
}

}  // namespace
}  // namespace pc::test
