/*
 * Checks how the castle map opens and what state the prince starts in. The map shows the whole
 * castle for 2 s, zooms for 1.5 s, and then enables the camera follow and the prince's movement
 * together. The timing tests add up successive waits, so the length of each wait affects the
 * checks after it. Other tests reopen the map several times, relying on App's data outliving the
 * scene.
 */
#include "castle_map/MS_SEL.h"

#include "castle_map/MapFixture.h"
#include "castle_map/SEL_Button.h"
#include "castle_map/SEL_Prince.h"
#include "core/App.h"
#include "core/MgrData.h"
#include "core/MgrLoading.h"
#include "interaction/CameraFollow.h"
#include "platform/render/Camera.h"

namespace pc::test {
namespace {

class MapOpeningTest : public MapFixture {};

TEST_F(MapOpeningTest, ZoomsFrom30To17AfterTwoSecondsThenLetsThePrinceMove) {
    OpenMap();
    EXPECT_TRUE(SoundPlaying("stage_loop"));
    CameraFollow* follow = MainCamera().GetComponent<CameraFollow>();
    ASSERT_NE(follow, nullptr);
    EXPECT_FALSE(follow->Enabled()) << "the follow waits for the opening";
    EXPECT_FLOAT_EQ(MainCamera().OrthographicSize(), 30);

    Seconds(1.9);
    EXPECT_FLOAT_EQ(MainCamera().OrthographicSize(), 30) << "the whole castle for 2 s";
    // The waits now total 2.75 s, which is 0.75 s into the zoom: 30 - 13 * 0.75 / 1.5 = 23.5. The
    // zoom covers about 8.7 units a second, so the tolerance of 0.4 allows a few frames of drift.
    Seconds(0.1 + 0.75);
    EXPECT_NEAR(MainCamera().OrthographicSize(), 23.5f, 0.4f) << "halfway through a linear 1.5 s zoom";
    // At 3.4 s the zoom has 0.1 s left, so nothing may be released yet; the next wait ends at 3.6
    // s, past the end.
    Seconds(0.65);
    EXPECT_FALSE(Map().m_PrinceCanMove);
    EXPECT_FALSE(follow->Enabled());
    Seconds(0.2);
    EXPECT_FLOAT_EQ(MainCamera().OrthographicSize(), 17);
    EXPECT_TRUE(Map().m_PrinceCanMove);
    EXPECT_TRUE(follow->Enabled());
    // The prince stands at y -17.4: 3 above him is below the lowest camera height, -13.
    Vector3 camera = MainCamera().Owner().Position();
    EXPECT_NEAR(camera.x, 0, 1e-3);
    EXPECT_NEAR(camera.y, -13, 1e-3);
}

TEST_F(MapOpeningTest, TheCameraAimsAtTheClampedFollowPoint) {
    struct Case {
        Vector3 prince;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, -17.4f, 0}, {0, -13, 0}},      // y raised by 3, then the lower limit
        {{-37, -17.4f, 0}, {-29, -13, 0}},  // x at the left limit
        {{20, -2.4f, 0}, {20, 0.6f, 0}},    // inside the limits
        {{40, 20, 0}, {29, 13, 0}},         // both upper limits
    };
    OpenMap();
    for (const Case& c : cases) {
        // The offset is added before the limits apply: a prince at y 20 gives 23, which is cut to
        // 13, and one at -2.4 gives 0.6, which stays.
        Vector3 p = Map().FollowPoint(c.prince);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.prince.x;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.prince.y;
        EXPECT_EQ(p.z, 0);
    }
}

TEST_F(MapOpeningTest, TapsDuringTheOpeningNeitherMoveThePrinceNorOpenDoors) {
    OpenMap();
    Seconds(0.5);
    const Vector3 start = PrinceObject().Position();
    // The finger stays down until Release(), so the hold spans the opening up to about 2 s, into
    // the start of the zoom.
    HoldAtWorld({start.x + 10, start.y, 0});
    Seconds(1.5);
    EXPECT_EQ(PrinceObject().Position(), start);
    Release();

    // He stands in the stable door's trigger, so its button is showing; a press does nothing yet.
    auto* door = Find("/Map/StableDoor")->GetComponent<SEL_Button>();
    // Calls the handler directly, so the refusal has to come from the game's state and not from a
    // tap that missed the button.
    door->OnButtonPress(true);
    Frames(2);
    EXPECT_FALSE(door->m_Pressed);
    EXPECT_EQ(Prince().m_FloorState, FloorState::FirstFloor);
    EXPECT_FALSE(App::Instance().Loading().IsLoading());

    Seconds(2);
    ASSERT_TRUE(Map().m_PrinceCanMove);
    HoldAtWorld({PrinceObject().Position().x + 10, start.y, 0});
    Seconds(0.5);
    EXPECT_GT(PrinceObject().Position().x, start.x + 1);
}

TEST_F(MapOpeningTest, EveryFifthEntryOfARunAsksForAReview) {
    for (int entry = 1; entry <= 6; ++entry) {
        // The log is cleared for each entry, or the request logged at entry 5 would still be found
        // at entry 6.
        m_Log.clear();
        OpenMap();
        EXPECT_EQ(LogContains("CreatReviewView"), entry == 5) << "entry " << entry;
        EXPECT_EQ(App::Instance().Data().m_InAppSelectLevelRateOpenNum, entry);
    }
}

TEST_F(MapOpeningTest, ThePrinceComesBackToTheDoorHeLeftByOnItsFloor) {
    struct Case {
        const char* door;
        Vector3 stored;
        Vector3 expected;
        FloorState floor;
    };
    const Case cases[] = {
        {"none yet", {0, 0, 0}, {0, -17.4f, 0}, FloorState::FirstFloor},
        {"stable", {2, -17.4f, 0}, {2, -17.4f, 0}, FloorState::FirstFloor},
        {"archery field", {-37, -17.4f, 0}, {-37, -17.4f, 0}, FloorState::FirstFloor},
        {"armoury", {-14, -2.4f, 0}, {-14, -2.4f, 0}, FloorState::SecondFloor},
        {"bedroom", {4, -2.4f, 0}, {4, -2.4f, 0}, FloorState::SecondFloor},
    };
    for (const Case& c : cases) {
        // The position is stored before the map opens because the prince is placed while it
        // starts. A zero vector stands for no stored door and gives the start point; height -2.4
        // puts him on the second floor, -17.4 on the first.
        App::Instance().Data().m_PrincePos = c.stored;
        OpenMap();
        Vector3 p = PrinceObject().Position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.door;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.door;
        EXPECT_EQ(Prince().m_FloorState, c.floor) << c.door;
    }
}

}  // namespace
}  // namespace pc::test
