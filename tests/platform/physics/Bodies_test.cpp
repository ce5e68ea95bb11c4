/*
 * Checks how Rigidbody2D turns forces, impulses, velocities, gravity and direct moves into motion
 * of its object, and how colliders follow the body they belong to. The fixture switches gravity
 * off, so a test that needs falling sets it again itself. Most tests build objects with Make,
 * change the body, run fixed steps of 0.02 seconds and compare the result with numbers worked out
 * by hand. The last two build from JSON documents instead, checking that fields are read and
 * written by name and that a bad value is reported with its place.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/scene/Document.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/World.h"

namespace pc {
namespace {

class BodyTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Set after the base SetUp so that this value is the one in force when the test body
        // starts.
        PhysicsWorld::Get().SetGravity({0, 0});
    }
};

TEST_F(BodyTest, ForceAtAPointTurnsTheBody) {
    // The rocking horse's push: a force off to the side makes it spin; through the centre it does not.
    struct Case {
        Vector2 force;
        Vector2 at;  ///< relative to the body
        int spin;    ///< sign of the angular velocity
    };
    // The sign follows from x * Fy - y * Fx: (1, 0) with (0, 5) gives +5, (-1, 0) gives -5, (-8,
    // 0) with (5, 5) gives -40, and a push at the centre gives 0.
    for (const Case& c :
         {Case{{0, 5}, {1, 0}, +1}, Case{{0, 5}, {-1, 0}, -1}, Case{{5, 5}, {-8, 0}, -1}, Case{{5, 0}, {0, 0}, 0}}) {
        GameObject* horse = Make({"Horse", {3, 2}, BodyKind::Dynamic, false, {2, 1}});
        Rigidbody2D* rb = BodyOf(horse);
        // The call takes a world position, so the body's place is added: (1, 0) on the body
        // becomes (4, 2).
        rb->AddForceAtPosition(c.force, c.at + Vector2(3, 2));
        Steps(1);
        const float w = rb->AngularVelocity();
        // In the other branch, multiplying by the expected sign lets one comparison serve both
        // directions: -30 times -1 is 30, which passes, while a spin the wrong way comes out
        // negative.
        if (c.spin == 0) EXPECT_NEAR(w, 0.0f, 1e-4f);
        else EXPECT_GT(w * static_cast<float>(c.spin), 1.0f) << c.at.x;
        EXPECT_GT(rb->Velocity().Magnitude(), 0.0f);
        GameObject::DestroyImmediate(horse);
    }
}

TEST_F(BodyTest, CentreOfMassMovesThePivot) {
    GameObject* horse = Make({"Horse", {0, 0}, BodyKind::Dynamic, false, {2, 1}});
    Rigidbody2D* rb = BodyOf(horse);
    EXPECT_EQ(rb->CenterOfMass(), Vector2(0, 0));
    rb->SetCenterOfMass({0, -0.3f});
    EXPECT_NEAR(rb->CenterOfMass().y, -0.3f, 1e-6f);
    EXPECT_NEAR(rb->WorldCenterOfMass().y, -0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(rb->Mass(), 1.0f);
    // A push through the object's origin now passes above the centre of mass: clockwise.
    rb->AddForceAtPosition({10, 0}, {0, 0});
    // The push acts 0.3 above the centre of mass, so its torque is 0 * 0 - 0.3 * 10 = -3, and
    // negative is clockwise.
    Steps(1);
    EXPECT_LT(rb->AngularVelocity(), -1.0f);
    // Shifting the centre keeps the body's inertia about it.
    const float inertia = rb->Inertia();
    // Without an override the centre goes back to that of the collider, which sits on the object's
    // origin here.
    rb->ResetCenterOfMass();
    EXPECT_NEAR(rb->CenterOfMass().y, 0.0f, 1e-6f);
    EXPECT_NEAR(rb->Inertia(), inertia, 1e-5f);
    // Kept through a trip to kinematic and back.
    rb->SetCenterOfMass({0.5f, 0});
    // Box2D drops the mass data of a body that is not dynamic, so the chosen centre has to be
    // applied again on the way back.
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_NEAR(rb->CenterOfMass().x, 0.5f, 1e-6f);
}

TEST_F(BodyTest, MassIsSetDirectlyAndImpulsesActAtOnce) {
    struct Case {
        float mass;
        Vector2 size;
        Vector2 impulse;
        // Length of the impulse divided by the mass.
        float speed;
    };
    // 5 / 1 = 5, 5 / 0.5 = 10 and 3 / 2 = 1.5. The second and third cases differ only in size,
    // which must not matter once the mass is set directly.
    for (const Case& c : {Case{1, {1, 1}, {5, 0}, 5}, Case{0.5f, {1, 1}, {5, 0}, 10}, Case{0.5f, {4, 4}, {5, 0}, 10},
                          Case{2, {0.2f, 0.2f}, {0, -3}, 1.5f}}) {
        GameObject* arrow = Make({"Arrow", {0, 0}, BodyKind::Dynamic, false, c.size});
        Rigidbody2D* rb = BodyOf(arrow);
        rb->SetMass(c.mass);
        rb->AddForce(c.impulse, ForceMode2D::Impulse);
        EXPECT_NEAR(rb->Velocity().Magnitude(), c.speed, 1e-4f) << "before any step";
        GameObject::DestroyImmediate(arrow);
    }
    // A force acts over the step instead: F dt / m.
    GameObject* ball = Make({"Ball", {0, 0}, BodyKind::Dynamic, false});
    BodyOf(ball)->SetMass(2);
    BodyOf(ball)->AddForce({10, 0});
    // Unlike the impulses above, a force leaves the velocity untouched until a step runs.
    EXPECT_EQ(BodyOf(ball)->Velocity().x, 0.0f);
    Steps(1);
    // 10 * 0.02 / 2 = 0.1, and the second step must not add another 0.1.
    EXPECT_NEAR(BodyOf(ball)->Velocity().x, 10 * 0.02f / 2, 1e-5f);
    Steps(1);
    EXPECT_NEAR(BodyOf(ball)->Velocity().x, 0.1f, 1e-5f) << "forces last one step";
    BodyOf(ball)->SetMass(0);
    // A mass of 0 is raised to the smallest one allowed, so dividing by the mass stays possible.
    EXPECT_FLOAT_EQ(BodyOf(ball)->Mass(), 0.0001f);
}

TEST_F(BodyTest, VelocityAndAngularVelocityMoveTheObject) {
    GameObject* go = Make({"Spinner", {0, 0}, BodyKind::Dynamic, false});
    Rigidbody2D* rb = BodyOf(go);
    // Drag would slow the spin, and the object would fall short of the 90 degrees expected below.
    rb->SetAngularDrag(0);
    rb->SetVelocity({2, 0});
    rb->SetAngularVelocity(90);
    EXPECT_FLOAT_EQ(rb->AngularVelocity(), 90.0f);
    // 50 steps of 0.02 s: 2 units per second give x = 2, and 90 degrees per second give a quarter
    // turn.
    Steps(50);  // one second
    EXPECT_NEAR(go->Position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(go->Rotation(), 90.0f, 0.01f);
    EXPECT_NEAR(rb->Rotation(), 90.0f, 0.01f);
}

TEST_F(BodyTest, GravityScaleAndBodyTypeDecideWhoFalls) {
    PhysicsWorld::Get().SetGravity(PhysicsWorld::DefaultGravity);
    GameObject* plain = Make({"Plain", {0, 0}, BodyKind::Dynamic, false});
    GameObject* heavy = Make({"Heavy", {5, 0}, BodyKind::Dynamic, false});
    GameObject* floating = Make({"Floating", {10, 0}, BodyKind::Dynamic, false});
    GameObject* hanging = Make({"Hanging", {15, 0}, BodyKind::Static, false});
    GameObject* carried = Make({"Carried", {20, 0}, BodyKind::Kinematic, false});
    // The objects stand 5 units apart, so none of them touches another while falling.
    BodyOf(heavy)->SetGravityScale(1.5f);
    BodyOf(floating)->SetGravityScale(0);
    Steps(50);
    // The exact fall is 9.81 / 2 = 4.905. Adding up velocity step by step gives about 5.0 instead,
    // which the tolerance of 0.15 allows for.
    EXPECT_NEAR(plain->Position().y, -4.9f, 0.15f);
    EXPECT_NEAR(heavy->Position().y, 1.5f * plain->Position().y, 0.05f);
    EXPECT_EQ(floating->Position().y, 0.0f);
    EXPECT_EQ(hanging->Position().y, 0.0f);
    EXPECT_EQ(carried->Position().y, 0.0f);
    // Hanging food is let go: the static body turns dynamic and drops.
    BodyOf(hanging)->SetBodyType(RigidbodyType2D::Dynamic);
    Steps(10);
    EXPECT_LT(hanging->Position().y, -0.1f);
    BodyOf(hanging)->SetIsKinematic(true);
    EXPECT_TRUE(BodyOf(hanging)->IsKinematic());
}

TEST_F(BodyTest, MovingADynamicObjectInCodeTeleportsItsBody) {
    PhysicsWorld::Get().SetGravity(PhysicsWorld::DefaultGravity);
    GameObject* food = Make({"Food", {0, 5}, BodyKind::Dynamic, false});
    Steps(20);
    // Makes sure the object really fell, or putting it back at 5 would prove nothing.
    ASSERT_LT(food->Position().y, 4.5f);
    food->SetPosition({0, 5, 0});
    food->SetRotation(0);
    // Clears the speed gained in 20 steps, so the last check sees the gravity of one step only:
    // -9.81 * 0.02 = -0.196.
    BodyOf(food)->SetVelocity({0, 0});
    // The tolerance is wide on purpose: the body may still report its old place, about 4.18, or
    // already the new one.
    EXPECT_NEAR(BodyOf(food)->Position().y, 4.5f, 0.5f) << "the body catches up at the next step";
    Steps(1);
    // The step that moves the body also applies gravity, so it ends about 0.004 below 5.
    EXPECT_NEAR(food->Position().y, 5.0f, 0.01f);
    EXPECT_NEAR(BodyOf(food)->Velocity().y, -9.81f * 0.02f, 1e-3f);
}

TEST_F(BodyTest, MovePositionArrivesInOneStepAndLeavesVelocityAlone) {
    GameObject* cart = Make({"Cart", {0, 0}, BodyKind::Kinematic, false});
    Rigidbody2D* rb = BodyOf(cart);
    rb->MovePosition({1, 0.5f});
    rb->MoveRotation(30);
    // Placed at the target before the step: the single enter event shows that the cart's arrival
    // is seen by triggers within that same step.
    GameObject* spot = Make({"Spot", {1, 0.5f}, BodyKind::None, true, {0.2f, 0.2f}});
    Steps(1);
    EXPECT_EQ(cart->Position().x, 1.0f);
    EXPECT_EQ(cart->Position().y, 0.5f);
    EXPECT_NEAR(cart->Rotation(), 30.0f, 1e-4f);
    EXPECT_EQ(rb->Velocity(), Vector2(0, 0));
    EXPECT_EQ(ProbeOf(spot)->Changes(), (Lines{"TriggerEnter:Cart"}));
    rb->SetVelocity({1, 0});
    Steps(50);
    // Starts from x = 1, where MovePosition left it, and adds 1 unit per second for one second.
    EXPECT_NEAR(cart->Position().x, 2.0f, 1e-3f) << "a kinematic body moves by its velocity";
}

TEST_F(BodyTest, ColliderMovesBetweenItsOwnStaticBodyAndALaterRigidbody) {
    PhysicsWorld::Get().SetGravity(PhysicsWorld::DefaultGravity);
    GameObject* crate = Make({"Crate", {0, 0}, BodyKind::None, false});
    // A child of the crate without a rigidbody of its own; 0.5 high and centred at y = 1, it
    // covers 0.75 to 1.25.
    GameObject* lid = Make({"Lid", {0, 1}, BodyKind::None, false, {1, 0.5f}, 0, "Untagged", crate});
    Steps(5);
    EXPECT_EQ(crate->Position().y, 0.0f);
    auto* rb = crate->AddComponent<Rigidbody2D>();
    EXPECT_EQ(ColliderOf(crate)->AttachedRigidbody(), rb);
    EXPECT_EQ(ColliderOf(lid)->AttachedRigidbody(), rb) << "child colliders join the parent's body";
    EXPECT_EQ(rb->AttachedColliders().size(), 2u);
    Steps(10);
    EXPECT_LT(crate->Position().y, -0.1f);
    EXPECT_NEAR(lid->Position().y - crate->Position().y, 1.0f, 1e-4f);
    // 1.1 above the crate's centre lies inside the lid but beyond the crate's own top at 0.5, so
    // only the lid can answer.
    EXPECT_EQ(Physics2D::OverlapPoint({0, crate->Position().y + 1.1f}), ColliderOf(lid));

    GameObject::Destroy(rb);
    // Destroy is deferred, unlike DestroyImmediate, so a frame has to pass before the resting
    // height is read.
    Frames(1);
    const float y = crate->Position().y;
    Steps(10);
    EXPECT_EQ(crate->Position().y, y) << "static again without its rigidbody";
    EXPECT_EQ(ColliderOf(lid)->AttachedRigidbody(), nullptr);
    // The lid has to be found at the height where the crate stopped, not where both were first
    // created.
    EXPECT_EQ(Physics2D::OverlapPoint({0, y + 1.1f}), ColliderOf(lid));
}

TEST_F(BodyTest, SimulatedOffTakesTheBodyOutOfEverything) {
    GameObject* cart = Make({"Cart", {0, 0}, BodyKind::Kinematic, false});
    GameObject* spot = Make({"Spot", {0, 0}, BodyKind::None, true});
    Steps(2);
    BodyOf(cart)->SetSimulated(false);
    Steps(1);
    // Switching simulation off counts as leaving: the trigger gets an exit although the cart never
    // moved.
    EXPECT_EQ(ProbeOf(spot)->Changes(), (Lines{"TriggerEnter:Cart", "TriggerExit:Cart"}));
    // The point lies inside both objects, so finding the spot shows that queries skip the cart.
    EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 0.3f}), ColliderOf(spot));
    BodyOf(cart)->SetSimulated(true);
    Steps(1);
    EXPECT_EQ(ProbeOf(spot)->Changes().back(), "TriggerEnter:Cart");
}

TEST_F(BodyTest, NonFiniteValuesAreRefusedAndNeverReachBox2D) {
    GameObject* ball = Make({"Ball", {0, 0}, BodyKind::Dynamic, false});
    Rigidbody2D* rb = BodyOf(ball);
    // A valid value goes in first, so the check can tell "refused and kept" from "reset to zero".
    rb->SetVelocity({1, 0});
    const float nan = std::nanf("");
    rb->SetVelocity({nan, 0});
    rb->AddForce({0, Physics2D::Infinity});
    rb->SetMass(nan);
    EXPECT_EQ(rb->Velocity(), Vector2(1, 0));
    EXPECT_FLOAT_EQ(rb->Mass(), 1.0f);
    EXPECT_TRUE(LogContains("Rigidbody2D on \"Ball\": velocity is not a finite number"));
    // An object put at NaN keeps its body where it was until it has a real place again.
    ball->SetPosition({nan, 0, 0});
    Steps(1);
    EXPECT_TRUE(std::isfinite(rb->Position().x));
    ball->SetPosition({5, 5, 0});
    Steps(1);
    // The velocity of (1, 0) outlived the refused values and the time at NaN, so one step adds
    // 0.02 to the new x of 5.
    EXPECT_NEAR(rb->Position().x, 5.02f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({5.02f, 5}), ColliderOf(ball));
}

TEST_F(BodyTest, DocumentsSetBodyAndColliderStateByName) {
    auto doc = Document::Parse(R"({"objects": [
        {"name": "Ball", "position": [0, 3], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "velocity": [1, 0], "mass": 0.5, "gravityScale": 2,
             "angularVelocity": 45},
            {"type": "CircleCollider2D", "radius": 0.25, "isTrigger": true, "offset": [0.5, 0]}]},
        {"name": "Wall", "components": [
            {"type": "BoxCollider2D", "size": [2, 4], "offset": [1, 0], "enabled": false}]}]})",
                               "physics.json");
    auto roots = Instantiator::Build(doc, doc->Root()["objects"]);
    std::vector<GameObject*> objects;
    // Build hands back roots that are not in the world yet. Ownership moves into the active one
    // here, and the raw pointers it returns are kept for the checks.
    for (auto& r : roots) objects.push_back(World::Get().Active().AddRoot(std::move(r)));
    GameObject* ball = objects[0];
    GameObject* wall = objects[1];
    Rigidbody2D* rb = BodyOf(ball);
    EXPECT_EQ(rb->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(rb->Velocity(), Vector2(1, 0));
    EXPECT_FLOAT_EQ(rb->AngularVelocity(), 45.0f);
    // The circle is centred at (0.5, 3) with radius 0.25, so x = 0.6 is inside it while the
    // object's own origin is not. A hit needs position, offset and radius all read correctly.
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 3}), ColliderOf(ball));
    // If enabled, the wall would cover x from 0 to 2 and y from -2 to 2, so the point would hit
    // it.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr) << "the wall's collider starts disabled";

    // Dumps read the same state by its property names.
    const ClassInfo& rbClass = rb->Class();
    // The enum comes back as its name, the same form the document used.
    EXPECT_EQ(rbClass.FindField("bodyType")->write(*rb), "Kinematic");
    // Halves and quarters are exact in binary floating point, so these values can be compared
    // without a tolerance.
    EXPECT_EQ(rbClass.FindField("mass")->write(*rb), 0.5);
    EXPECT_EQ(rbClass.FindField("gravityScale")->write(*rb), 2.0);
    Collider2D* circle = ColliderOf(ball);
    EXPECT_EQ(circle->Class().FindField("radius")->write(*circle), 0.25);
    EXPECT_EQ(circle->Class().FindField("isTrigger")->write(*circle), true);
    Collider2D* box = ColliderOf(wall);
    EXPECT_EQ(box->Class().FindField("size")->write(*box), nlohmann::json::array({2.0, 4.0}));
    EXPECT_EQ(box->Class().FindField("offset")->write(*box), nlohmann::json::array({1.0, 0.0}));
    EXPECT_EQ(box->Class().FindField("enabled")->write(*box), false);
    Steps(50);
    EXPECT_NEAR(ball->Position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(rbClass.FindField("velocity")->write(*rb)[0].get<double>(), 1.0, 1e-6);
}

TEST_F(BodyTest, BadBodyTypeInADocumentNamesTheField) {
    // Parsing stands outside the try block: the text is valid JSON, and the error is expected from
    // Build, where the value meets the field's type.
    auto doc = Document::Parse(R"({"objects": [{"name": "Ball", "components": [
        {"type": "Rigidbody2D", "bodyType": "Floaty"}]}]})",
                               "bad.json");
    try {
        Instantiator::Build(doc, doc->Root()["objects"]);
        FAIL() << "no error";
    } catch (const std::exception& e) {
        const std::string what = e.what();
        // The message has to give the document, the type with its field, and the rejected value,
        // so that a bad file can be corrected from the message alone.
        EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
        EXPECT_NE(what.find("Rigidbody2D.bodyType"), std::string::npos) << what;
        EXPECT_NE(what.find("Floaty"), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace pc
