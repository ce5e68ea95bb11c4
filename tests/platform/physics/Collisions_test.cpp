/*
 * Drops balls onto a wide ground box and checks the contact notices that follow: their order,
 * impact speed, contact points, and which pairs may touch. Each test builds its objects through
 * the fixture, advances whole physics steps of 0.02 s, then reads what the objects' probes logged.
 * Expected values follow from the shared geometry, so changing a size, start height or step count
 * means reworking the figures beside it. Pair and layer ignores are set through global physics
 * calls, and the tests check that they end contacts already under way as well as preventing new
 * ones.
 */
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace pc {
namespace {

class CollisionTest : public PhysicsTest {
protected:
    // The box is 1 high and centred on the origin, so its surface lies at y = 0.5. It has no
    // rigidbody.
    GameObject* Ground() { return Make({"Ground", {0, 0}, BodyKind::None, false, {20, 1}, 0, "Ground"}); }
    // With radius 0.5 the ball rests with its centre at y = 1.0 on the ground, the height many
    // checks below rely on. The empty box size is ignored because the radius is above zero.
    GameObject* Ball(Vector3 at) { return Make({"Ball", at, BodyKind::Dynamic, false, {}, 0.5f, "Shake"}); }
};

TEST_F(CollisionTest, BallLandsOnGroundWithItsImpactSpeed) {
    GameObject* ground = Ground();
    GameObject* ball = Ball({0, 5});
    Steps(150);

    // Dropped from 4 units above the surface: about sqrt(2 g h) = 8.86 m/s at impact.
    const auto& hits = ProbeOf(ball)->m_Collisions;
    ASSERT_FALSE(hits.empty());
    const Collision2D& enter = hits.front().collision;
    EXPECT_EQ(hits.front().what, "CollisionEnter");
    EXPECT_NEAR(enter.relativeVelocity.y, 8.86f, 0.4f) << "the ground comes up at the ball";
    EXPECT_NEAR(enter.relativeVelocity.x, 0.0f, 1e-3f);
    ASSERT_GE(enter.ContactCount(), 1);
    EXPECT_NEAR(enter.contacts[0].normal.y, 1.0f, 1e-3f) << "normal points from the ground to the ball";
    EXPECT_NEAR(enter.contacts[0].point.y, 0.5f, 0.05f);

    // Each side gets the collision from its own point of view: same speed, with velocity and
    // normal reversed.
    const Collision2D& seenByGround = ProbeOf(ground)->m_Collisions.front().collision;
    EXPECT_NEAR(seenByGround.relativeVelocity.y, -enter.relativeVelocity.y, 1e-4f);
    EXPECT_NEAR(seenByGround.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(ProbeOf(ground)->Changes(), (Lines{"CollisionEnter:Ball"}));

    // It comes to rest on top and keeps touching.
    EXPECT_NEAR(ball->Position().y, 1.0f, 0.02f);
    // The fall takes about 0.9 s, or 45 of the 150 steps, so roughly 100 steps of contact remain
    // and 50 is a loose lower bound.
    EXPECT_GT(ProbeOf(ball)->Count("CollisionStay:Ground"), 50);
    EXPECT_EQ(ProbeOf(ball)->Count("CollisionExit"), 0);
}

TEST_F(CollisionTest, CollisionNoticeNamesTheOtherSideAsCollider) {
    GameObject* ground = Ground();
    GameObject* ball = Ball({0, 1.2f});
    Collider2D* own = nullptr;
    Collider2D* theirs = nullptr;
    GameObject* theirObject = nullptr;
    Rigidbody2D* theirBody = ball->GetComponent<Rigidbody2D>();
    // Starts non-null on purpose: the null expected at the end can then only come from the
    // callback having run.
    Rigidbody2D* ownBody = theirBody;
    // The pointers are copied out while the notice is being delivered, since they are not valid
    // afterwards. The probe stores the hit before calling back, so back() is the collision being
    // reported.
    ProbeOf(ground)->m_Then = [&](const std::string& what, Collider2D&) {
        if (what != "CollisionEnter") return;
        const Collision2D& c = ProbeOf(ground)->m_Collisions.back().collision;
        own = c.otherCollider;
        theirs = c.collider;
        theirObject = c.gameObject;
        theirBody = c.rigidbody;
        ownBody = c.otherRigidbody;
    };
    Steps(30);
    EXPECT_EQ(own, ColliderOf(ground));
    EXPECT_EQ(theirs, ColliderOf(ball));
    EXPECT_EQ(theirObject, ball);
    EXPECT_EQ(theirBody, BodyOf(ball));
    EXPECT_EQ(ownBody, nullptr) << "the ground has no rigidbody";
}

// Every component of the object hears the same collision: its points, normal and speed.
TEST_F(CollisionTest, EveryReceiverOnTheObjectGetsTheSameCollision) {
    Ground();
    GameObject* ball = Ball({0, 5});
    // Make has already added one Probe, so the ball now carries two.
    Probe* second = ball->AddComponent<Probe>();
    Steps(150);
    const auto& first = ProbeOf(ball)->m_Collisions;
    ASSERT_FALSE(first.empty());
    // Must stop the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(second->m_Collisions.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Collision2D& a = first[i].collision;
        const Collision2D& b = second->m_Collisions[i].collision;
        EXPECT_EQ(first[i].what, second->m_Collisions[i].what) << i;
        // Compared exactly, without a tolerance: both receivers should be handed the same numbers,
        // not two separate computations of them.
        EXPECT_EQ(a.relativeVelocity.y, b.relativeVelocity.y) << i;
        ASSERT_EQ(a.ContactCount(), b.ContactCount()) << i;
        for (int k = 0; k < a.ContactCount(); ++k) {
            const auto at = static_cast<std::size_t>(k);
            EXPECT_EQ(a.contacts[at].point.y, b.contacts[at].point.y) << i;
            EXPECT_EQ(a.contacts[at].normal.y, b.contacts[at].normal.y) << i;
        }
    }
}

TEST_F(CollisionTest, SlowTouchStillCountsAsACollision) {
    Ground();
    // A gap of 0.01 gives an impact speed of about sqrt(2 * 9.81 * 0.01) = 0.44, just under the
    // 0.5 checked below.
    GameObject* ball = Ball({0, 1.01f});
    Steps(10);
    ASSERT_FALSE(ProbeOf(ball)->m_Collisions.empty());
    EXPECT_LT(ProbeOf(ball)->m_Collisions.front().collision.relativeVelocity.Magnitude(), 0.5f);
}

TEST_F(CollisionTest, IgnoringAPairEndsTheContactAndUndoingLetsItBeginAgain) {
    GameObject* ground = Ground();
    GameObject* ball = Ball({0, 1.0f});
    Steps(10);
    ASSERT_EQ(ProbeOf(ball)->Changes(), (Lines{"CollisionEnter:Ground"}));

    Physics2D::IgnoreCollision(ColliderOf(ball), ColliderOf(ground));
    // Asked with the two colliders swapped, so the ignore has to hold for the pair in either
    // order.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(ColliderOf(ground), ColliderOf(ball)));
    Steps(1);
    EXPECT_EQ(ProbeOf(ball)->Changes(), (Lines{"CollisionEnter:Ground", "CollisionExit:Ground"}));
    Steps(10);
    // Ten steps are 0.2 s, in which the ball falls about 0.2, from 1.0 to roughly 0.8.
    EXPECT_LT(ball->Position().y, 0.9f) << "falls into the ground";

    // Put it back above the ground, undo the ignore: it lands again.
    ball->SetPosition({0, 2, 0});
    // Clears the speed gained while sinking, so the second drop starts from rest. Falling from 2
    // to 1 then takes about 0.45 s, well within the 60 steps.
    BodyOf(ball)->SetVelocity({0, 0});
    Physics2D::IgnoreCollision(ColliderOf(ball), ColliderOf(ground), false);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(ColliderOf(ball), ColliderOf(ground)));
    Steps(60);
    EXPECT_EQ(ProbeOf(ball)->Changes().back(), "CollisionEnter:Ground");
    EXPECT_NEAR(ball->Position().y, 1.0f, 0.02f);
}

TEST_F(CollisionTest, IgnoreThenDisableAndEnableRecomputesContactsWithoutTheIgnoredOne) {
    // The falling-food pattern: ignore the prince, then switch the collider off and on.
    Ground();
    // The platform's top is at 1.5 + 0.5 = 2.0, so the food at 2.5 with radius 0.5 starts out
    // touching it.
    GameObject* prince = Make({"Prince", {0, 1.5f}, BodyKind::Kinematic, false, {4, 1}, 0, "Prince"});
    GameObject* food = Ball({0, 2.5f});
    Steps(20);
    ASSERT_EQ(ProbeOf(food)->Changes(), (Lines{"CollisionEnter:Prince"}));
    Physics2D::IgnoreCollision(ColliderOf(food), ColliderOf(prince));
    // Switching the collider off and on discards its contacts and finds them again. The log must
    // show one exit and no second enter for the prince, although the food still overlaps him at
    // that moment.
    ColliderOf(food)->SetEnabled(false);
    ColliderOf(food)->SetEnabled(true);
    Steps(60);
    EXPECT_EQ(ProbeOf(food)->Changes(),
              (Lines{"CollisionEnter:Prince", "CollisionExit:Prince", "CollisionEnter:Ground"}));
    EXPECT_NEAR(food->Position().y, 1.0f, 0.02f);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(ColliderOf(food), ColliderOf(prince))) << "survives the disable";
}

// One row of the layer test: the layers of both objects, whether the 8/8 pair is switched off, and
// whether the ball should come to rest on the ground.
struct LayerCase {
    int ballLayer;
    int groundLayer;
    bool ignoreEightWithEight;
    bool lands;
};

// Readable in the test list instead of the case's raw bytes.
void PrintTo(const LayerCase& c, std::ostream* os) {
    *os << "ball layer " << c.ballLayer << ", ground layer " << c.groundLayer;
}

class LayerMatrix : public CollisionTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrix, LayerPairsDecideWhetherBodiesMeet) {
    const LayerCase& c = GetParam();
    if (c.ignoreEightWithEight) Physics2D::IgnoreLayerCollision(8, 8, true);
    GameObject* ground = Ground();
    GameObject* ball = Ball({0, 2});
    // Layers are assigned after the colliders exist, so the filter has to follow a change made to
    // a finished object.
    ground->SetLayer(c.groundLayer);
    ball->SetLayer(c.ballLayer);
    Steps(60);
    // A ball that lands rests at 1.0. One that passes through falls for 1.2 s and ends near -5, so
    // 0.9 separates the two outcomes clearly.
    EXPECT_EQ(ball->Position().y > 0.9f, c.lands) << ball->Position().y;
    EXPECT_EQ(ProbeOf(ball)->Count("CollisionEnter") > 0, c.lands);
}

// Only the first row falls through. The others show that one object on layer 8 is not enough, and
// that two on layer 8 still meet while the pair is not ignored.
INSTANTIATE_TEST_SUITE_P(Physics, LayerMatrix,
                         ::testing::Values(LayerCase{8, 8, true, false}, LayerCase{8, 0, true, true},
                                           LayerCase{0, 8, true, true}, LayerCase{8, 8, false, true},
                                           LayerCase{0, 0, true, true}));

TEST_F(CollisionTest, LayerMatrixIsSymmetricAndCanBeUndone) {
    Physics2D::IgnoreLayerCollision(3, 8);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 3));
    // Ignoring 3 with 8 must leave 8 with 8 alone. This also relies on no 8/8 setting carrying
    // over from another test.
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
    Physics2D::IgnoreLayerCollision(8, 3, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 8));
    // Layer 40 is out of range, which is reported in the log.
    Physics2D::IgnoreLayerCollision(40, 1);
    EXPECT_TRUE(LogContains("layers must be 0..31"));
}

TEST_F(CollisionTest, MovingALayerInCodeTakesEffectAtTheNextStep) {
    Physics2D::IgnoreLayerCollision(8, 8, true);
    GameObject* ground = Ground();
    GameObject* ball = Ball({0, 1.0f});
    Steps(5);
    ASSERT_EQ(ProbeOf(ball)->Changes(), (Lines{"CollisionEnter:Ground"}));
    // The ignored pair is 8 with 8, so the contact is only due to end once both objects have moved
    // to that layer.
    ground->SetLayer(8);
    ball->SetLayer(8);
    Steps(30);
    EXPECT_EQ(ProbeOf(ball)->Changes(), (Lines{"CollisionEnter:Ground", "CollisionExit:Ground"}));
    EXPECT_LT(ball->Position().y, 0.5f);
}

TEST_F(CollisionTest, StaticGroundMovedAwayLetsASleepingBallFall) {
    GameObject* ground = Ground();
    GameObject* ball = Ball({0, 1.0f});
    Steps(150);
    ASSERT_FALSE(BodyOf(ball)->IsAwake()) << "a resting ball goes to sleep";
    // The surface drops to -2.5, so the ball's new resting height is -2. Falling 3 units takes
    // about 0.78 s, or 39 of the 40 steps below; with fewer steps the second enter would be
    // missing.
    ground->SetPosition({0, -3, 0});
    Steps(40);
    EXPECT_LT(ball->Position().y, -1.0f);
    EXPECT_EQ(ProbeOf(ball)->Changes(),
              (Lines{"CollisionEnter:Ground", "CollisionExit:Ground", "CollisionEnter:Ground"}));
    // Disabling a support wakes what rests on it as well.
    Steps(150);
    ColliderOf(ground)->SetEnabled(false);
    Steps(10);
    EXPECT_LT(ball->Position().y, -2.1f) << "free fall from -2 for 0.2 s";
}

}  // namespace
}  // namespace pc
