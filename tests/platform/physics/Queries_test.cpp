/*
 * Checks point and ray queries against colliders placed by hand: what is hit, in which order, and
 * how soon a change to an object shows up in the answers. Most tests query without running a step,
 * because moves, new sizes and new outlines must count at once; changes of scale and a moved
 * parent are given one step first. Probe points lie just inside or just outside an edge, so the
 * expected results depend on the exact sizes used. Layer masks and the trigger switch narrow what
 * a query returns.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "PhysicsFixture.h"
#include "platform/physics/PolygonCollider2D.h"

namespace pc {
namespace {

class QueryTest : public PhysicsTest {};

TEST_F(QueryTest, PointQueryReturnsTheColliderHitWithItsTag) {
    // The chair covers -1 to 1 on both axes, so 0.9 hits and 1.1 misses. The button covers 4.5 to
    // 5.5 in x, and its z of -1 does not keep the flat point query from finding it.
    Make({"Chair", {0, 0}, BodyKind::None, false, {2, 2}, 0, "Prop"});
    Make({"Button", {5, 0, -1}, BodyKind::None, false, {1, 1}, 0, "UI"});
    Collider2D* hit = Physics2D::OverlapPoint({0.9f, -0.9f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Tag(), "Prop");
    EXPECT_TRUE(hit->CompareTag("Prop"));
    EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 0.3f})->Owner().Name(), "Button");
    EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
}

TEST_F(QueryTest, OverlappingCollidersComeLowestZFirstThenSolidBeforeTrigger) {
    GameObject* back = Make({"Back", {0, 0, 5}, BodyKind::None, false, {4, 4}});
    GameObject* front = Make({"Front", {0, 0, -2}, BodyKind::None, false, {1, 1}});
    // Made before Flat at the same z, yet expected after it: being a trigger must outweigh the
    // order of creation.
    GameObject* reach = Make({"Reach", {0, 0, 5}, BodyKind::None, true, {}, 3.0f});
    GameObject* flat = Make({"Flat", {0, 0, 5}, BodyKind::None, false, {3, 3}});
    auto names = [](const std::vector<Collider2D*>& cs) {
        Lines out;
        for (auto* c : cs) out.push_back(c->Owner().Name());
        return out;
    };
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0, 0})), (Lines{"Front", "Back", "Flat", "Reach"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), ColliderOf(front));
    // At x = 1.8 only Back (half width 2) and Reach (radius 3) remain; Flat ends at 1.5 and Front
    // at 0.5.
    EXPECT_EQ(names(Physics2D::OverlapPointAll({1.8f, 0})), (Lines{"Back", "Reach"}));

    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(names(Physics2D::OverlapPointAll({1.8f, 0})), (Lines{"Back"}));
    // The switch is global, so it is turned back on before the checks below, which expect the
    // trigger Reach again.
    Physics2D::SetQueriesHitTriggers(true);

    back->SetLayer(2);  // "Ignore Raycast"
    front->SetLayer(5);
    // Without a mask argument, layer 2 is left out, so Back disappears. Passing AllLayers below
    // brings it back.
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0, 0})), (Lines{"Front", "Flat", "Reach"}));
    // The mask holds one bit per layer, so 1 << 5 selects layer 5 alone.
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0, 0}, 1 << 5)), (Lines{"Front"}));
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0, 0}, Physics2D::AllLayers)),
              (Lines{"Front", "Back", "Flat", "Reach"}));
    (void)reach;
    (void)flat;
}

TEST_F(QueryTest, RaycastFindsTheFirstColliderAlongTheRay) {
    Make({"Near", {0, 0}, BodyKind::None, false, {1, 1}, 0, "Prop"});
    Make({"Far", {3, 0}, BodyKind::None, false, {1, 1}, 0, "Wall"});
    // The direction has length 2, yet the distance expected below is 4.5, from -5 to the box edge
    // at -0.5: distances are in world units, not multiples of the direction.
    RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Tag(), "Prop");
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    // A ray of length 4 ends at x = -1, half a unit short of the near box.
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 4.0f)) << "too short";
    RaycastHit2D limited = Physics2D::Raycast({-5, 0}, {1, 0}, 9.0f);
    // The fraction is the hit distance over the ray's length: 4.5 / 9 = 0.5.
    EXPECT_NEAR(limited.fraction, 0.5f, 1e-3f);
    // x = 1 lies in the gap between the boxes, which end at 0.5 and begin at 2.5, so the direction
    // alone decides which one is hit.
    EXPECT_EQ(Physics2D::Raycast({1, 0}, {1, 0}).collider->Tag(), "Wall");
    EXPECT_EQ(Physics2D::Raycast({1, 0}, {-1, 0}).collider->Tag(), "Prop");
    EXPECT_FALSE(Physics2D::Raycast({-5, 2}, {1, 0}));
}

TEST_F(QueryTest, RayFromInsideOrWithZeroDirectionIsAPointQuery) {
    Make({"Prince", {0, 0}, BodyKind::Kinematic, false, {1, 2}, 0, "Prince"});
    RaycastHit2D inside = Physics2D::Raycast({0.2f, 0.5f}, {0, 0});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider->Tag(), "Prince");
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_EQ(inside.point, Vector2(0.2f, 0.5f));
    RaycastHit2D outwards = Physics2D::Raycast({0.2f, 0.5f}, {1, 0});
    EXPECT_EQ(outwards.distance, 0.0f);
    // With no edge crossed there is no surface normal to report, so the expected one points
    // straight back against the ray.
    EXPECT_EQ(outwards.normal, Vector2(-1, 0));
    EXPECT_FALSE(Physics2D::Raycast({3, 0}, {0, 0}));
}

TEST_F(QueryTest, QueriesSeeObjectsMovedInCodeAtOnce) {
    GameObject* prop = Make({"Prop", {0, 0}, BodyKind::None, false});
    GameObject* cart = Make({"Cart", {10, 0}, BodyKind::Kinematic, false});
    GameObject* ball = Make({"Ball", {20, 0}, BodyKind::Dynamic, false, {}, 0.5f});
    PhysicsWorld::Get().SetGravity({0, 0});
    prop->SetPosition({3, 3, 0});
    cart->SetPosition({-3, 3, 0});
    ball->SetPosition({0, -3, 0});
    // No step has run since the moves, so the queries themselves must see the new places, whether
    // the object has no body, a kinematic one or a dynamic one.
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), ColliderOf(prop));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-3, 3}), ColliderOf(cart));
    EXPECT_EQ(Physics2D::OverlapPoint({0, -3}), ColliderOf(ball));
    EXPECT_TRUE(ColliderOf(prop)->OverlapPoint({3.4f, 2.6f}));
    // A parent moved in code carries its child collider along.
    GameObject* child = Make({"Child", {0, 0}, BodyKind::None, false, {1, 1}, 0, "Untagged", prop});
    child->SetLocalPosition({0, 5, 0});
    prop->SetPosition({-10, 0, 0});
    // The child was moved only through its parent, to (-10, 0) + (0, 5), and a step runs before it
    // is looked up there.
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({-10, 5}), ColliderOf(child));
}

// One transform applied to a unit box. The inside and outside points are relative to the object's
// position, which the test adds itself.
struct ShapeCase {
    const char* what;
    Vector3 scale;
    float rotation;
    Vector2 offset;
    Vector2 inside;
    Vector2 outside;
};

// Readable in the test list instead of the case's raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.what; }

class ScaledShapes : public QueryTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ScaledShapes, ObjectScaleRotationAndOffsetShapeTheBox) {
    const ShapeCase& c = GetParam();
    // The same geometry must result whether the collider stands alone or belongs to a rigidbody.
    for (BodyKind body : {BodyKind::None, BodyKind::Kinematic}) {
        GameObject* go = GameObject::Create("Box");
        go->SetPosition({10, 0, 0});
        go->SetLocalScale(c.scale);
        go->SetLocalRotation(c.rotation);
        if (body != BodyKind::None) go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetOffset(c.offset);
        EXPECT_EQ(Physics2D::OverlapPoint(c.inside + Vector2(10, 0)), box) << c.what;
        EXPECT_EQ(Physics2D::OverlapPoint(c.outside + Vector2(10, 0)), nullptr) << c.what;
        // Removed at once, so that the first round's box is gone when the second round queries the
        // same points.
        GameObject::DestroyImmediate(go);
    }
}

// Scale applies to the offset as well as the size. For "mirrored and doubled", offset 1 becomes a
// centre at -2 with half width 1, covering -3 to -1, so -2.9 is inside and -0.9 outside. Turning
// by 90 degrees carries offset (2, 0) to (0, 2).
INSTANTIATE_TEST_SUITE_P(
    Physics, ScaledShapes,
    ::testing::Values(ShapeCase{"wide", {2, 1, 1}, 0, {}, {0.9f, 0.4f}, {1.1f, 0}},
                      ShapeCase{"mirrored offset", {-1, 1, 1}, 0, {1, 0}, {-1.4f, 0}, {1, 0}},
                      ShapeCase{"mirrored and doubled", {-2, 2, 1}, 0, {1, 0}, {-2.9f, 0.9f}, {-0.9f, 0}},
                      ShapeCase{"turned", {3, 1, 1}, 90, {}, {0, 1.4f}, {1.4f, 0}},
                      ShapeCase{"turned with offset", {1, 1, 1}, 90, {2, 0}, {0, 2}, {2, 0}}));

TEST_F(QueryTest, ShapesFollowScaleAndSizeChanges) {
    GameObject* go = Make({"Grow", {0, 0}, BodyKind::None, true, {1, 1}});
    auto* box = go->GetComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 0}), nullptr);
    box->SetSize({2, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 0}), box) << "a new size applies at once";
    // Width 2 times 0.5 gives a half width of 0.5, so 0.8 falls outside again while 0.4 stays
    // inside.
    go->SetLocalScale({0.5f, 1, 1});
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 0}), nullptr) << "a new scale applies from the next step";
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), box);

    auto* circle = Make({"Round", {5, 0}, BodyKind::None, false, {}, 1.0f})->GetComponent<CircleCollider2D>();
    // Radius 1 times the larger factor 3 reaches y = 3, between the two points checked.
    circle->GetGameObject()->SetLocalScale({1, 3, 1});
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 2.9f}), circle) << "a circle grows by the larger factor";
    EXPECT_EQ(Physics2D::OverlapPoint({5, 3.1f}), nullptr);
}

TEST_F(QueryTest, ZeroSizedColliderTouchesNothingAndSaysWhy) {
    // Width 0 leaves no area, so the collider exists without shapes until a real size is set
    // below.
    GameObject* go = Make({"Flat", {0, 0}, BodyKind::None, false, {0, 1}});
    EXPECT_FALSE(ColliderOf(go)->HasShapes());
    EXPECT_TRUE(LogContains("\"/Flat\" has no area"));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    go->GetComponent<BoxCollider2D>()->SetSize({1, 1});
    EXPECT_TRUE(ColliderOf(go)->HasShapes());
}

TEST_F(QueryTest, PolygonOutlineMayBeConcaveAndLong) {
    GameObject* go = GameObject::Create("Ell");
    auto* ell = go->AddComponent<PolygonCollider2D>();
    // An L: the notch at the top right is outside. Clockwise on purpose.
    ell->SetPoints({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), ell);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), ell);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);

    // A 16-sided circle outline, more than Box2D takes in one polygon.
    std::vector<Vector2> ring;
    for (int i = 0; i < 16; ++i) {
        // Corners lie 22.5 degrees apart on a circle of radius 2 around (5, 0), the first at (7,
        // 0).
        float a = static_cast<float>(i) * 2 * Mathf::Pi / 16;
        ring.push_back({5 + 2 * std::cos(a), 2 * std::sin(a)});
    }
    ell->SetPoints(ring);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), ell);
    EXPECT_EQ(Physics2D::OverlapPoint({6.8f, 0}), ell);
    // This point is about 2.12 from the centre, just beyond the radius.
    EXPECT_EQ(Physics2D::OverlapPoint({6.5f, 1.5f}), nullptr);
    // Inside the old L, so a hit here would mean that the earlier outline had not been replaced.
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), nullptr);
}

}  // namespace
}  // namespace pc
