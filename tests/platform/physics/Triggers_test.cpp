#include <gtest/gtest.h>
#include <ostream>

#include "PhysicsFixture.h"

namespace pc {
namespace {

class TriggerTest : public PhysicsTest {
protected:
    /// A kinematic prince with a solid body tagged "Prince" and a child reach trigger tagged
    /// "Action Range", as the play scenes have him.
    GameObject* Prince(Vector3 at) {
        GameObject* prince = Make({"Prince", at, BodyKind::Kinematic, false, {1, 2}, 0, "Prince"});
        Make({"Reach", at, BodyKind::None, true, {}, 1.5f, "Action Range", prince});
        return prince;
    }
};

TEST_F(TriggerTest, KinematicPrinceWalkingThroughStaticHotSpotGetsEnterStayExit) {
    PhysicsWorld::Get().SetGravity({0, 0});
    GameObject* prince = Prince({-10, 0});
    GameObject* hotspot = Make({"HotSpot", {0, 0}, BodyKind::None, true, {1, 1}, 0, "Prop"});
    Probe* spot = ProbeOf(hotspot);

    // Walk right 0.1 per step, as the prince's update moves his transform.
    int stepsInside = 0;
    for (int i = 0; i < 200; ++i) {
        prince->Translate({0.1f, 0, 0});
        Steps(1);
        if (ColliderOf(hotspot)->IsTouching(*prince->FindChild("Reach")->GetComponent<Collider2D>())) ++stepsInside;
    }
    ASSERT_GT(stepsInside, 10);
    // The wide reach meets the hot-spot first and leaves it last.
    EXPECT_EQ(spot->Changes(),
              (Lines{"TriggerEnter:Reach", "TriggerEnter:Prince", "TriggerExit:Prince", "TriggerExit:Reach"}));
    EXPECT_EQ(spot->Count("TriggerStay:Reach"), stepsInside - 1) << "stay on every step after the enter";
    // The reach is a child of the prince's rigidbody, so the prince's object hears its notices too
    // (with the other collider's object and tag), besides those of his own body collider.
    Lines heard = ProbeOf(prince)->Changes();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "TriggerEnter:HotSpot"), 2);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "TriggerExit:HotSpot"), 2);
    EXPECT_EQ(ProbeOf(prince->FindChild("Reach"))->Changes(), (Lines{"TriggerEnter:HotSpot", "TriggerExit:HotSpot"}));
}

TEST_F(TriggerTest, OtherColliderCarriesItsObjectAndTag) {
    GameObject* prince = Prince({0, 0});
    GameObject* door = Make({"Door", {0.5f, 0}, BodyKind::None, true, {1, 1}, 0, "Door"});
    std::vector<std::string> tags;
    ProbeOf(door)->m_Then = [&](const std::string& what, Collider2D& other) {
        if (what == "TriggerEnter") tags.push_back(other.Tag() + "@" + other.Owner().Name());
    };
    Steps(1);
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (Lines{"Action Range@Reach", "Prince@Prince"}));
    (void)prince;
}

TEST_F(TriggerTest, DynamicTriggerFallsThroughStaticGroundWithEnterAndExit) {
    GameObject* drop = Make({"Drop", {0, 2}, BodyKind::Dynamic, true, {}, 0.25f});
    GameObject* ground = Make({"Ground", {0, 0}, BodyKind::None, false, {10, 1}, 0, "Ground"});
    Steps(100);
    EXPECT_LT(drop->Position().y, -3.0f) << "a trigger is never held up";
    EXPECT_EQ(ProbeOf(ground)->Changes(), (Lines{"TriggerEnter:Drop", "TriggerExit:Drop"}));
    EXPECT_GT(ProbeOf(ground)->Count("TriggerStay:Drop"), 0);
    EXPECT_EQ(ProbeOf(ground)->Count("Collision"), 0);
}

// Which pairs of body types produce notices. "None" is a collider without a rigidbody (a static
// body of its own); "Static" is a static Rigidbody2D.
struct PairCase {
    BodyKind a;
    bool triggerA;
    BodyKind b;
    bool triggerB;
    const char* expected;  ///< the first line A hears, or "" for nothing
};

// Readable in the test list instead of the case's raw bytes.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << "body kind " << int(c.a) << (c.triggerA ? " trigger" : " solid");
}

class BodyPairTable : public TriggerTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(BodyPairTable, OverlappingPairProducesTheDocumentedNotice) {
    const PairCase& c = GetParam();
    PhysicsWorld::Get().SetGravity({0, 0});
    GameObject* a = Make({"A", {0, 0}, c.a, c.triggerA, {1, 1}});
    GameObject* b = Make({"B", {0.5f, 0.2f}, c.b, c.triggerB, {1, 1}});
    Steps(3);
    const Lines heardA = ProbeOf(a)->Changes();
    const Lines heardB = ProbeOf(b)->Changes();
    if (*c.expected == 0) {
        EXPECT_TRUE(heardA.empty()) << heardA.front();
        EXPECT_TRUE(heardB.empty());
    } else {
        ASSERT_FALSE(heardA.empty());
        EXPECT_EQ(heardA.front(), std::string(c.expected) + ":B");
        ASSERT_FALSE(heardB.empty());
        EXPECT_EQ(heardB.front(), std::string(c.expected) + ":A");
    }
}

using K = BodyKind;
INSTANTIATE_TEST_SUITE_P(
    Physics, BodyPairTable,
    ::testing::Values(
        // Solid against solid: only a dynamic body makes a collision.
        PairCase{K::Dynamic, false, K::Dynamic, false, "CollisionEnter"},
        PairCase{K::Dynamic, false, K::Kinematic, false, "CollisionEnter"},
        PairCase{K::Dynamic, false, K::Static, false, "CollisionEnter"},
        PairCase{K::Dynamic, false, K::None, false, "CollisionEnter"},
        PairCase{K::Kinematic, false, K::Kinematic, false, ""}, PairCase{K::Kinematic, false, K::Static, false, ""},
        PairCase{K::Kinematic, false, K::None, false, ""}, PairCase{K::Static, false, K::None, false, ""},
        PairCase{K::None, false, K::None, false, ""},
        // A trigger on either side: any pair with a moving (non-static) body.
        PairCase{K::Dynamic, true, K::Dynamic, false, "TriggerEnter"},
        PairCase{K::Dynamic, false, K::None, true, "TriggerEnter"},
        PairCase{K::Kinematic, false, K::None, true, "TriggerEnter"},
        PairCase{K::Kinematic, true, K::Static, false, "TriggerEnter"},
        PairCase{K::Kinematic, true, K::Kinematic, true, "TriggerEnter"},
        PairCase{K::Kinematic, true, K::Dynamic, false, "TriggerEnter"},
        PairCase{K::None, true, K::Kinematic, true, "TriggerEnter"}, PairCase{K::Static, true, K::None, false, ""},
        PairCase{K::None, true, K::None, true, ""}, PairCase{K::Static, true, K::Static, true, ""}));

TEST_F(TriggerTest, DisablingAColliderEndsItsPairsAtOnceAndEnablingFindsThemAgain) {
    GameObject* prince = Prince({0, 0});
    GameObject* spot = Make({"Spot", {0.5f, 0}, BodyKind::None, true});
    Steps(2);
    Collider2D* body = ColliderOf(prince);
    ASSERT_TRUE(ColliderOf(spot)->IsTouching(*body));
    ProbeOf(spot)->m_Log.clear();
    ProbeOf(prince)->m_Log.clear();

    body->SetEnabled(false);
    // Before any further step: both sides hear the exit of the pair that used the disabled collider.
    EXPECT_EQ(ProbeOf(spot)->Changes(), (Lines{"TriggerExit:Prince"}));
    EXPECT_EQ(ProbeOf(prince)->Changes(), (Lines{"TriggerExit:Spot"}));
    EXPECT_FALSE(ColliderOf(spot)->IsTouching(*body));
    Steps(2);
    EXPECT_EQ(ProbeOf(spot)->Count("TriggerStay:Prince"), 0);
    EXPECT_GT(ProbeOf(spot)->Count("TriggerStay:Reach"), 0) << "the reach trigger is untouched";

    ProbeOf(spot)->m_Log.clear();
    body->SetEnabled(true);
    EXPECT_TRUE(ProbeOf(spot)->m_Log.empty()) << "enter waits for the next step";
    Steps(1);
    EXPECT_EQ(ProbeOf(spot)->Changes(), (Lines{"TriggerEnter:Prince"}));
}

TEST_F(TriggerTest, DeactivatingAnObjectTellsOnlyTheOtherSide) {
    GameObject* prince = Prince({0, 0});
    GameObject* spot = Make({"Spot", {0.5f, 0}, BodyKind::None, true});
    Steps(2);
    ProbeOf(spot)->m_Log.clear();
    ProbeOf(prince)->m_Log.clear();

    spot->SetActive(false);
    EXPECT_TRUE(ProbeOf(spot)->m_Log.empty()) << "an inactive object hears nothing";
    Lines heard = ProbeOf(prince)->Changes();
    EXPECT_EQ(heard, (Lines{"TriggerExit:Spot", "TriggerExit:Spot"})) << "once for the body, once for the reach";
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}, Physics2D::AllLayers), ColliderOf(prince));

    spot->SetActive(true);
    Steps(1);
    Lines again = ProbeOf(spot)->Changes();
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, (Lines{"TriggerEnter:Prince", "TriggerEnter:Reach"}));
}

TEST_F(TriggerTest, DestroyedObjectHearsNothingMoreAndOtherSideHearsTheExit) {
    GameObject* prince = Prince({0, 0});
    GameObject* spot = Make({"Spot", {0.5f, 0}, BodyKind::None, true});
    Steps(2);
    ProbeOf(prince)->m_Log.clear();
    GameObject::Destroy(spot);
    Frames(1);  // deferred: gone at the end of this frame
    EXPECT_EQ(ProbeOf(prince)->Changes(), (Lines{"TriggerExit:Spot", "TriggerExit:Spot"}));
    Steps(2);
    EXPECT_EQ(ProbeOf(prince)->Changes().size(), 2u);
}

/// Frees its own object from inside the enter notice, before the other components of the
/// object and the other side have heard it.
class SelfDestroyer : public Component {
    PC_COMPONENT(SelfDestroyer, Component)
public:
    void OnTriggerEnter2D(Collider2D&) override { GameObject::DestroyImmediate(GetGameObject()); }
};
PC_REGISTER(SelfDestroyer) {}

TEST_F(TriggerTest, DestroyImmediateInsideOwnEnterIsSafeInEitherPairOrder) {
    for (bool destroyerFirst : {true, false}) {
        SCOPED_TRACE(destroyerFirst ? "destroyer made first" : "destroyer made second");
        Engine::Get().ResetForTests();
        PhysicsWorld::Get().ResetForTests();
        GameObject* bomb = nullptr;
        GameObject* prince = nullptr;
        if (destroyerFirst) bomb = Make({"Bomb", {0, 0}, BodyKind::None, true});
        prince = Make({"Prince", {0.4f, 0}, BodyKind::Kinematic, false, {1, 1}});
        if (!destroyerFirst) bomb = Make({"Bomb", {0, 0}, BodyKind::None, true});
        // The probe comes after the destroyer, so it must be skipped once the object is gone.
        bomb->AddComponent<SelfDestroyer>();
        bomb->AddComponent<Probe>();
        const ObjectId bombId = bomb->Id();
        Steps(3);
        EXPECT_EQ(Object::Find(bombId), nullptr);
        const Lines heard = ProbeOf(prince)->Changes();
        // Whichever side hears first, the prince never hears an exit without its enter.
        if (!heard.empty()) {
            EXPECT_EQ(heard, (Lines{"TriggerEnter:Bomb", "TriggerExit:Bomb"}));
        }
        EXPECT_EQ(ProbeOf(prince)->Count("TriggerStay"), 0);
        Steps(2);
        EXPECT_EQ(ErrorCount(), 0);
    }
}

TEST_F(TriggerTest, DestroyImmediateOfTheOtherObjectInsideANoticeIsSafe) {
    GameObject* prince = Make({"Prince", {0.4f, 0}, BodyKind::Kinematic, false});
    GameObject* spot = Make({"Spot", {0, 0}, BodyKind::None, true});
    const ObjectId princeId = prince->Id(), spotId = spot->Id();
    Lines heard;
    auto destroyOther = [&](const std::string& what, Collider2D& other) {
        heard.push_back(what + ":" + other.Owner().Name());
        if (what == "TriggerEnter") GameObject::DestroyImmediate(other.GetGameObject());
    };
    ProbeOf(prince)->m_Then = destroyOther;
    ProbeOf(spot)->m_Then = destroyOther;
    Steps(3);
    // The first side to hear the enter frees the other; it then hears the exit (while the freed
    // collider still exists) and nothing reaches the freed side.
    const bool princeSurvived = Object::Find(princeId) != nullptr;
    EXPECT_NE(princeSurvived, Object::Find(spotId) != nullptr);
    const std::string gone = princeSurvived ? "Spot" : "Prince";
    EXPECT_EQ(heard, (Lines{"TriggerEnter:" + gone, "TriggerExit:" + gone}));
}

TEST_F(TriggerTest, ColliderMovedInCodeIsSeenAtItsNewPlaceInTheNextStep) {
    GameObject* prince = Make({"Prince", {0, 0}, BodyKind::Kinematic, false});
    GameObject* spot = Make({"Spot", {5, 0}, BodyKind::None, true});
    Steps(2);
    EXPECT_TRUE(ProbeOf(spot)->m_Log.empty());
    spot->SetPosition({0.5f, 0, 0});
    Steps(1);
    EXPECT_EQ(ProbeOf(spot)->Changes(), (Lines{"TriggerEnter:Prince"}));
    // A child trigger moves with its parent's transform too.
    GameObject* holder = GameObject::Create("Holder");
    holder->SetPosition({20, 0, 0});
    spot->SetParent(holder, false);
    Steps(1);
    EXPECT_EQ(ProbeOf(spot)->Changes(), (Lines{"TriggerEnter:Prince", "TriggerExit:Prince"}));
    holder->SetPosition({-0.5f, 0, 0});
    Steps(1);
    EXPECT_EQ(ProbeOf(spot)->Changes().back(), "TriggerEnter:Prince");
    (void)prince;
}

TEST_F(TriggerTest, IgnoredPairsAndLayersMakeNoTriggerNotices) {
    GameObject* prince = Make({"Prince", {0, 0}, BodyKind::Kinematic, false});
    GameObject* spot = Make({"Spot", {0.5f, 0}, BodyKind::None, true});
    GameObject* other = Make({"Other", {-0.5f, 0}, BodyKind::None, true});
    Physics2D::IgnoreCollision(ColliderOf(prince), ColliderOf(spot));
    other->SetLayer(8);
    prince->SetLayer(8);
    Physics2D::IgnoreLayerCollision(8, 8);
    Steps(2);
    EXPECT_TRUE(ProbeOf(prince)->m_Log.empty());

    Physics2D::IgnoreCollision(ColliderOf(prince), ColliderOf(spot), false);
    other->SetLayer(0);
    Steps(1);
    Lines heard = ProbeOf(prince)->Changes();
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (Lines{"TriggerEnter:Other", "TriggerEnter:Spot"}));
}

}  // namespace
}  // namespace pc
