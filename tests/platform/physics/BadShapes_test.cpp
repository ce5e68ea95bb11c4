/*
 * Feeds colliders and bodies with degenerate, huge or non-finite numbers and checks that the
 * physics layer turns them away with a readable warning while the simulation stays finite. The
 * refused shapes sit in a table whose rows pair a builder function with the reason and field the
 * warning must give, and one test runs every row on a dynamic body. The other tests cover bodies
 * whose centre of mass leaves them no inertia, and queries at points or in directions that are not
 * finite.
 */
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/PolygonCollider2D.h"

namespace pc {
namespace {

// Shapes Box2D cannot take: with no area or absurdly large, on a falling dynamic body. Box2D
// aborts the whole game on its inertia assertion if one of them reaches it.
struct BadShape {
    const char* name;
    const char* field;  ///< what the warning must name
    // Must be the start of ShapeProblem() and also appear in the logged warning.
    const char* why;
    // Runs after the Rigidbody2D was added, so the collider is created on an object that already
    // has a dynamic body.
    std::function<void(GameObject&)> make;
};

void Polygon(GameObject& go, std::vector<Vector2> points) { go.AddComponent<PolygonCollider2D>()->SetPoints(points); }

const BadShape kBadShapes[] = {
    {"FlatScale", "size", "has no area",
     [](GameObject& go) {
         go.SetLocalScale({1, 0, 1});
         go.AddComponent<BoxCollider2D>()->SetSize({1, 1});
     }},
    {"ZeroScale", "size", "has no area",
     [](GameObject& go) {
         go.SetLocalScale({0, 0, 1});
         go.AddComponent<BoxCollider2D>()->SetSize({1, 1});
     }},
    {"CollinearPoints", "points", "has no area",
     [](GameObject& go) {
         // All four points lie on the line y = x, so the outline encloses nothing.
         Polygon(go, {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
     }},
    {"RepeatedPoints", "points", "has no area",
     [](GameObject& go) {
         Polygon(go, {{1, 1}, {1, 1}, {1, 1}});
     }},
    {"NoPoints", "points", "has no area", [](GameObject& go) { Polygon(go, {}); }},
    {"HugeRadius", "radius", "reaches beyond 10000 units",
     [](GameObject& go) { go.AddComponent<CircleCollider2D>()->SetRadius(1e20f); }},
    {"HugeBox", "size", "reaches beyond 10000 units",
     [](GameObject& go) {
         go.AddComponent<BoxCollider2D>()->SetSize({1e30f, 1e30f});
     }},
    {"FarOffset", "size", "reaches beyond 10000 units",
     [](GameObject& go) {
         auto* box = go.AddComponent<BoxCollider2D>();
         box->SetSize({1, 1});
         // The box itself is an ordinary 1 by 1; the offset alone takes it past the limit, yet the
         // warning names the size field.
         box->SetOffset({1e30f, 0});
     }},
    {"SpeckFarAway", "size", "is too small for its distance from its body's origin",
     [](GameObject& go) {
         auto* box = go.AddComponent<BoxCollider2D>();
         box->SetSize({0.01f, 0.01f});
         // Each coordinate stays below 10000, so the range rule does not apply. Near 9000
         // neighbouring floats are about 0.001 apart, which is coarse for a box 0.01 wide.
         box->SetOffset({9000, 9000});
     }},
    {"HugePoints", "points", "reaches beyond 10000 units",
     [](GameObject& go) {
         Polygon(go, {{0, 0}, {1e30f, 0}, {0, 1e30f}});
     }},
};

class BadShapeTest : public PhysicsTest {};

TEST_F(BadShapeTest, NeverReachBox2DAndTheWarningNamesObjectAndField) {
    for (const BadShape& c : kBadShapes) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so a warning left by an earlier shape cannot satisfy the log
        // check.
        m_Log.clear();
        GameObject* go = GameObject::Create(c.name);
        go->AddComponent<Rigidbody2D>();
        c.make(*go);
        Steps(3);
        Collider2D* collider = ColliderOf(go);
        EXPECT_FALSE(collider->HasShapes());
        // rfind with position 0 finds the text only at the very start, so this is a "starts with"
        // test.
        EXPECT_EQ(collider->ShapeProblem().rfind(c.why, 0), 0u) << collider->ShapeProblem();
        // For the first row this looks for "/FlatScale" in quotes, then: has no area (its size
        EXPECT_TRUE(LogContains(std::string("\"/") + c.name + "\" " + c.why + " (its " + c.field));
        EXPECT_TRUE(BodyOf(go)->Velocity().IsFinite());
        GameObject::DestroyImmediate(go);
    }
}

// A body with no shape of its own but a centre of mass set away from its origin: Box2D is left
// with no inertia about the centre and used to abort on its assertion.
TEST_F(BadShapeTest, ABodyLeftWithoutInertiaFallsWithoutTurning) {
    // Inertia about a shifted centre is the inertia about the origin less mass times distance
    // squared. With no shape the first part is 0, so a centre 0.5 away would already push the
    // result below zero.
    for (Vector2 centre : {Vector2{0, -0.5f}, Vector2{1e20f, 0}}) {
        GameObject* bare = GameObject::Create("Bare");
        Rigidbody2D* rb = bare->AddComponent<Rigidbody2D>();
        rb->SetCenterOfMass(centre);
        Steps(5);
        EXPECT_TRUE(rb->Velocity().IsFinite()) << centre.x;
        EXPECT_TRUE(std::isfinite(rb->AngularVelocity())) << centre.x;
        EXPECT_LT(rb->Velocity().y, 0.0f) << "gravity still pulls it";
        GameObject::DestroyImmediate(bare);
    }
    // A trigger weighs nothing, so a small one far out is fine.
    GameObject* reach = GameObject::Create("Reach");
    reach->AddComponent<Rigidbody2D>();
    auto* far = reach->AddComponent<BoxCollider2D>();
    // Same size and offset as SpeckFarAway, which is refused as a solid collider; being a trigger
    // is what makes the difference.
    far->SetIsTrigger(true);
    far->SetSize({0.01f, 0.01f});
    far->SetOffset({9000, 9000});
    EXPECT_TRUE(far->HasShapes());
}

TEST_F(BadShapeTest, PointsThatAreNotFiniteHitNothing) {
    Make({"Wall", {0, 0}, BodyKind::Static, false, {4, 4}});
    Make({"Reach", {0, 0}, BodyKind::None, true, {4, 4}});
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with every number, so a test of the form "outside if smaller or larger"
    // would let it through as a hit.
    for (Vector2 p : {Vector2{nan, 0}, Vector2{0, nan}, Vector2{inf, 0}, Vector2{-inf, inf}}) {
        EXPECT_EQ(Physics2D::OverlapPoint(p), nullptr) << p.x << "," << p.y;
        EXPECT_TRUE(Physics2D::OverlapPointAll(p).empty());
        EXPECT_EQ(Physics2D::Raycast(p, {1, 0}).collider, nullptr);
        EXPECT_EQ(Physics2D::Raycast({-9, 0}, p).collider, nullptr) << "a direction that is not finite";
        for (Collider2D* c : Physics2D::OverlapPointAll({0, 0})) EXPECT_FALSE(c->OverlapPoint(p));
    }
    // Both colliders span -2 to 2 around the origin, which shows that the misses above come from
    // the points and not from an empty scene.
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u) << "a real point still hits both";
}

}  // namespace
}  // namespace pc
