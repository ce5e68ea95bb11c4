/*
 * Checks the components that pass physics and visibility notices on to outside handlers, and the
 * shift of corner buttons on wide screens. RelayTest sets up a main camera, and each relay case
 * builds the objects it needs, adds handlers that write into local variables and then runs frames
 * so that the notices are raised. DetectionTest reuses that fixture and repeats its checks for
 * each screen size in the list at the end.
 */
#include <ostream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "InteractionFixture.h"
#include "core/Detection.h"
#include "interaction/Collider2DEvent.h"
#include "interaction/VisibleEvent.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace pc::test {
namespace {

class RelayTest : public InteractionFixture {
protected:
    void SetUp() override {
        InteractionFixture::SetUp();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->SetPosition({0, 0, -10});
        m_Camera = camera->AddComponent<Camera>();
    }
    // The visibility test moves this camera and leaves the object where it is.
    Camera* m_Camera = nullptr;
};

TEST_F(RelayTest, GetOrAddGivesOneColliderRelayWhoseHandlersAllHearTheTrigger) {
    GameObject* door = GameObject::Create("Door");
    door->SetPosition({3, 0, 0});
    door->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    // Both calls must return the same component, so independent callers can subscribe to one
    // object without the notices being doubled.
    Collider2DEvent* first = Collider2DEvent::GetOrAdd(door);
    Collider2DEvent* second = Collider2DEvent::GetOrAdd(door);
    ASSERT_EQ(first, second);
    EXPECT_EQ(door->GetComponents<Collider2DEvent>().size(), 1u);
    EXPECT_EQ(Collider2DEvent::GetOrAdd(nullptr), nullptr);

    std::vector<std::string> heard;
    // The handlers are added through two pointers to one relay, and they are expected to run in
    // the order in which they were added: a, then b.
    first->TriggerEnter2DEvent.Add(
        [&](GameObject* src, Collider2D& o) { heard.push_back("a-enter:" + src->Name() + ":" + o.Owner().Name()); });
    second->TriggerEnter2DEvent.Add([&](GameObject* src, Collider2D&) { heard.push_back("b-enter:" + src->Name()); });
    second->TriggerExit2DEvent.Add([&](GameObject*, Collider2D& o) { heard.push_back("exit:" + o.Owner().Name()); });
    int stays = 0;
    first->TriggerStay2DEvent.Add([&](GameObject*, Collider2D&) { ++stays; });

    GameObject* walker = GameObject::Create("Walker");
    // The body takes part in trigger contacts, but being kinematic it is not pulled down by
    // gravity and stays where the test puts it.
    walker->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    walker->AddComponent<BoxCollider2D>();
    Frames(3);
    // The walker is still at the origin, 3 units from the door, so nothing may have been heard
    // yet.
    EXPECT_TRUE(heard.empty());
    walker->SetPosition({3, 0, 0});
    Frames(6);
    EXPECT_EQ(heard, (std::vector<std::string>{"a-enter:Door:Walker", "b-enter:Door"}));
    // Six frames have run; asking for three stays leaves room for the frames that pass before the
    // contact is found.
    EXPECT_GE(stays, 3) << "every physics step while inside";
    walker->SetPosition({-3, 0, 0});
    Frames(3);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2], "exit:Walker");
}

TEST_F(RelayTest, CollisionNoticesAreRelayedWithTheirRecord) {
    GameObject* ground = GameObject::Create("Ground");
    ground->SetPosition({0, -3, 0});
    ground->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    std::vector<std::string> heard;
    Collider2DEvent* relay = Collider2DEvent::GetOrAdd(ground);
    relay->ColliderEnter2DEvent.Add([&](GameObject* src, const Collision2D& c) {
        // The record names the other party as the ground sees it, so gameObject is the ball.
        heard.push_back("enter:" + src->Name() + ":" + c.gameObject->Name());
    });
    GameObject* ball = GameObject::Create("Ball");
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 2.0));
    // Only the first entry is checked, since a bounce could add further ones.
    EXPECT_EQ(heard.front(), "enter:Ground:Ball");
}

TEST_F(RelayTest, AFailingInvisibleHandlerNeitherStopsTheOthersNorLaterNotices) {
    GameObject* bird = GameObject::Create("Bird");
    bird->AddComponent<SpriteRenderer>()->SetSprite("fx/prop");
    VisibleEvent* relay = VisibleEvent::GetOrAdd(bird);
    EXPECT_EQ(VisibleEvent::GetOrAdd(bird), relay);
    int visible = 0, invisible = 0;
    relay->BecameVisibleEvent.Add([&] { ++visible; });
    // Added before the counting handler on purpose: the count can go up only if the exception is
    // contained for each handler separately.
    relay->BecameInvisibleEvent.Add([] { throw std::runtime_error("subscriber broke"); });
    relay->BecameInvisibleEvent.Add([&] { ++invisible; });
    Frames(1);
    EXPECT_EQ(visible, 1);
    // The second round shows that the failure did not cut the relay off from later notices.
    for (int round = 1; round <= 2; ++round) {
        m_Camera->Owner().SetPosition({50, 0, -10});
        Frames(1);
        EXPECT_EQ(invisible, round);
        EXPECT_FALSE(bird->GetComponent<SpriteRenderer>()->IsVisible());
        m_Camera->Owner().SetPosition({0, 0, -10});
        Frames(1);
        // The first frame already counted one appearance, so round 1 ends with 2 and round 2 with
        // 3.
        EXPECT_EQ(visible, round + 1);
    }
}

// One screen size and whether it is expected to count as wide.
struct WideCase {
    int width, height;
    bool wide;
};

// Readable in the test list instead of the case's raw bytes.
void PrintTo(const WideCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class DetectionTest : public RelayTest, public ::testing::WithParamInterface<WideCase> {};

TEST_P(DetectionTest, CornerButtonsMoveInwardOnlyAboveTwoToOne) {
    const WideCase c = GetParam();
    ASSERT_TRUE(Renderer::Get().InitHeadless(c.width, c.height));
    // The x each kind of button is given on a wide screen. It replaces the old x, whatever that
    // was, while y and z are kept.
    const std::pair<DetectionKind, float> table[] = {{DetectionKind::Home, 50.0f},
                                                     {DetectionKind::Ad, -170.0f},
                                                     {DetectionKind::AdClose, -432.3f},
                                                     {DetectionKind::Rate, -3.5f}};
    for (const auto& [kind, x] : table) {
        GameObject* button = GameObject::Create(EnumToString(kind));
        button->SetLocalPosition({7, 8, 9});
        Detection::AdjustForWideScreen(button, kind);
        // On 2340x1080 the Home button goes from (7, 8, 9) to (50, 8, 9); on 1024x768 it stays at
        // (7, 8, 9).
        EXPECT_EQ(button->LocalPosition(), (Vector3{c.wide ? x : 7.0f, 8, 9})) << EnumToString(kind);
    }
    GameObject* other = GameObject::Create("Other");
    other->SetLocalPosition({7, 8, 9});
    // The kind None has no wide position, so the object must stay put on every screen in the list.
    Detection::AdjustForWideScreen(other, DetectionKind::None);
    EXPECT_EQ(other->LocalPosition(), (Vector3{7, 8, 9}));
    // A missing button must be tolerated on wide and narrow screens alike, and so must the empty
    // callback below.
    Detection::AdjustForWideScreen(nullptr, DetectionKind::Home);

    int ran = 0;
    Detection::RunIfWide([&] { ++ran; });
    Detection::RunIfWide(nullptr);
    EXPECT_EQ(ran, c.wide ? 1 : 0);
}

// 2048x1024 is exactly 2 to 1 and must not count as wide, which pins the comparison as strictly
// greater. 2222x1024 and 2340x1080 are both about 2.17.
INSTANTIATE_TEST_SUITE_P(Screens, DetectionTest,
                         ::testing::Values(WideCase{1024, 768, false}, WideCase{2048, 1024, false},
                                           WideCase{2222, 1024, true}, WideCase{2340, 1080, true}));

}  // namespace
}  // namespace pc::test
