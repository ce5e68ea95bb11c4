#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/engine/Engine.h"

namespace pc {
namespace {

/// Notes where a watched object stands while the frame is drawn: a system named "render" runs
/// where the renderer draws, between the bodies' drawn poses and their return.
class DrawnPlaceTest : public PhysicsTest {
protected:
    struct Place {
        float x;
        float degrees;
    };
    void SetUp() override {
        PhysicsTest::SetUp();
        PhysicsWorld::Get().SetGravity({0, 0});
        m_Probe = Engine::Get().AddSystem(Phase::Render, "render", [this] {
            if (m_Watched) m_Drawn.push_back({m_Watched->Position().x, m_Watched->Rotation()});
        });
    }
    void TearDown() override {
        Engine::Get().RemoveSystem(m_Probe);
        m_Watched = nullptr;
        PhysicsTest::TearDown();
    }
    /// One frame of 1/hz seconds; returns where the watched object was drawn.
    Place Frame(int hz) {
        m_Real += 1.0 / hz;
        Engine::Get().Frame(1.0 / hz, m_Real);
        return m_Drawn.back();
    }
    /// A body gliding along x at 3 units and turning at 90 degrees a second.
    GameObject* Glider() {
        GameObject* go = Make({"Ball", {0, 0}, BodyKind::Dynamic, false});
        BodyOf(go)->SetAngularDrag(0);
        BodyOf(go)->SetVelocity({3, 0});
        BodyOf(go)->SetAngularVelocity(90);
        m_Watched = go;
        return go;
    }
    GameObject* m_Watched = nullptr;
    std::vector<Place> m_Drawn;
    int m_Probe = 0;
};

TEST_F(DrawnPlaceTest, BodiesAreDrawnAlongTheirPathAtTheFramesOwnTimeOnAnyDisplay) {
    // Steps come every 0.02 s whatever the display does; a 60 Hz frame sees one step or none.
    for (int hz : {60, 120, 144, 50, 30}) {
        Engine::Get().ResetForTests();
        PhysicsWorld::Get().SetGravity({0, 0});
        m_Drawn.clear();
        GameObject* ball = Glider();
        Rigidbody2D* rb = BodyOf(ball);
        const long long firstStep = PhysicsWorld::Get().StepCount();
        for (int frame = 1; frame <= hz; ++frame) {
            const Place drawn = Frame(hz);
            const double t = double(frame) / hz;
            const long long steps = PhysicsWorld::Get().StepCount() - firstStep;
            if (steps == 0) {
                EXPECT_EQ(drawn.x, 0.0f) << hz << " Hz, frame " << frame << ": at rest before the first step";
                continue;
            }
            // One step behind the clock, so always between the last two steps' places: moving
            // 3/hz every frame, never jerking by a whole step or standing still.
            EXPECT_NEAR(drawn.x, 3 * (t - 0.02), 2e-4) << hz << " Hz, frame " << frame;
            EXPECT_NEAR(drawn.degrees, 90 * (t - 0.02), 2e-3) << hz << " Hz, frame " << frame;
            EXPECT_GE(drawn.x, 3 * 0.02f * float(steps - 1) - 1e-4f) << hz << " Hz, frame " << frame;
            EXPECT_LE(drawn.x, 3 * 0.02f * float(steps) + 1e-4f) << hz << " Hz, frame " << frame;
            // Game code, after the drawing, sees the object exactly where the step left it.
            EXPECT_EQ(ball->Position().x, rb->Position().x) << hz << " Hz, frame " << frame;
            EXPECT_EQ(ball->Rotation(), rb->Rotation()) << hz << " Hz, frame " << frame;
        }
    }
}

TEST_F(DrawnPlaceTest, ABodyMovedInCodeIsDrawnWhereItWasPutNotOnTheWayThere) {
    GameObject* ball = Glider();
    for (int i = 0; i < 20; ++i) Frame(60);
    ASSERT_GT(m_Drawn.back().x, 0.5f);
    ball->SetPosition({100, 0, 0});
    for (int i = 0; i < 10; ++i) {
        const Place drawn = Frame(60);
        EXPECT_GE(drawn.x, 100.0f) << "frame " << i << " after the move";
        EXPECT_LE(drawn.x, 100.0f + 3 * 0.02f * 10) << "frame " << i << " after the move";
    }
}

TEST_F(DrawnPlaceTest, ABodyAtRestIsDrawnWhereItIs) {
    GameObject* box = Make({"Box", {4, 2}, BodyKind::Dynamic, false});
    m_Watched = box;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Frame(144).x, 4.0f);
    EXPECT_EQ(box->Position().x, 4.0f);
}

}  // namespace
}  // namespace pc
