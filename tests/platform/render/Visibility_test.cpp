/*
 * Checks when an object is told that its sprite came into or left view. The fixture sets up one
 * camera and one box, and a probe on the box adds its notices to a shared list. The tests move,
 * hide or reconfigure things, run frames so that visibility is worked out again, then take the
 * list, which also empties it, so a later check sees just what happened since.
 */
#include <string>
#include <vector>

#include "platform/render/RenderTestKit.h"
#include "platform/render/SpriteRenderer.h"

namespace pc::test {
namespace {

std::vector<std::string> g_Notices;

/// Records the visibility notices of its object.
class VisibilityProbe : public Component {
    PC_COMPONENT(VisibilityProbe, Component)
public:
    bool m_Throw = false;
    void OnBecameVisible() override { g_Notices.push_back(Name() + " visible"); }
    void OnBecameInvisible() override {
        // The notice is recorded before the throw, so a test can see that the call arrived even
        // though it failed.
        g_Notices.push_back(Name() + " invisible");
        if (m_Throw) throw std::runtime_error("probe failed on purpose");
    }
};
PC_REGISTER(VisibilityProbe) {}

/// The main camera of size 1 at the origin sees x in [-2, 2], y in [-1, 1] (200 x 100 pixels).
class VisibilityTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        g_Notices.clear();
        MakeArt("test/box", 20, 20, kRed);  // 0.4 x 0.4 units
        m_Camera = MakeCamera("MainCamera", {0, 0, -10}, 1);
        GameObject* go = GameObject::Create("Box");
        m_Sprite = go->AddComponent<SpriteRenderer>();
        m_Sprite->SetSprite("test/box");
        m_Probe = go->AddComponent<VisibilityProbe>();
    }
    std::vector<std::string> Take() {
        auto out = g_Notices;
        g_Notices.clear();
        return out;
    }
    using Notices = std::vector<std::string>;
    Camera* m_Camera = nullptr;
    SpriteRenderer* m_Sprite = nullptr;
    VisibilityProbe* m_Probe = nullptr;
};

TEST_F(VisibilityTest, SpriteLeavingAndEnteringTheViewIsNoticedOnce) {
    Frames(1);
    EXPECT_EQ(Take(), Notices{"Box visible"});
    EXPECT_TRUE(m_Sprite->IsVisible());
    Frames(3);
    EXPECT_TRUE(Take().empty());

    m_Sprite->Owner().SetPosition({2.19f, 0, 0});  // its left edge still inside at x = 1.99
    Frames(1);
    EXPECT_TRUE(Take().empty());
    // With half a width of 0.2 the left edge is now at 2.01, past the view's edge at 2. The second
    // frame would reveal a repeated notice.
    m_Sprite->Owner().SetPosition({2.21f, 0, 0});
    Frames(2);
    EXPECT_EQ(Take(), Notices{"Box invisible"});
    EXPECT_FALSE(m_Sprite->IsVisible());

    // The centre is below the view, but the top edge is at -1.1 + 0.2 = -0.9, above the lower
    // limit of -1.
    m_Sprite->Owner().SetPosition({0, -1.1f, 0});
    Frames(1);
    EXPECT_EQ(Take(), Notices{"Box visible"});
}

TEST_F(VisibilityTest, CameraMovingAwayHidesAndComingBackShows) {
    Frames(1);
    Take();
    m_Camera->Owner().SetPosition({10, 0, -10});
    Frames(1);
    EXPECT_EQ(Take(), Notices{"Box invisible"});
    m_Camera->SetOrthographicSize(6);  // now sees x in [-2, 22]
    Frames(1);
    EXPECT_EQ(Take(), Notices{"Box visible"});
}

TEST_F(VisibilityTest, AnyCameraSeeingItKeepsItVisible) {
    Camera* second = MakeCamera("Second", {10, 0, -10}, 1);
    Frames(1);
    Take();
    m_Sprite->Owner().SetPosition({10, 0, 0});  // out of the main view, inside the second
    Frames(1);
    EXPECT_TRUE(Take().empty());
    second->SetCullingMask(0);  // a camera that does not draw the layer does not see it
    Frames(1);
    EXPECT_EQ(Take(), Notices{"Box invisible"});
}

TEST_F(VisibilityTest, DisablingOrHidingCountsAsLeavingTheView) {
    Frames(1);
    Take();
    m_Sprite->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Take(), Notices{"Box invisible"});
    m_Sprite->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), Notices{"Box visible"});
    m_Sprite->Owner().SetActive(false);
    Frames(1);
    EXPECT_EQ(Take(), Notices{"Box invisible"});
    m_Sprite->Owner().SetActive(true);
    m_Sprite->SetSprite("");
    Frames(1);
    EXPECT_TRUE(Take().empty()) << "no picture, nothing to see";
}

TEST_F(VisibilityTest, AFailingReceiverIsLoggedAndLaterNoticesStillCome) {
    // The first frame still passes quietly, because just the invisible notice throws.
    m_Probe->m_Throw = true;
    Frames(1);
    Take();
    m_Sprite->Owner().SetPosition({50, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), Notices{"Box invisible"});
    EXPECT_TRUE(LogContains("probe failed on purpose"));
    // The state changed although the receiver threw; otherwise the return to view below would
    // bring no notice.
    EXPECT_FALSE(m_Sprite->IsVisible());
    m_Sprite->Owner().SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), Notices{"Box visible"});
}

TEST_F(VisibilityTest, ReceiverMayDestroyTheObjectAtOnce) {
    // Destroys its own object from inside the notice, so the sender must cope with the object
    // vanishing during the call.
    struct Killer : public Component {
        void OnBecameVisible() override { GameObject::DestroyImmediate(GetGameObject()); }
    };
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<SpriteRenderer>()->SetSprite("test/box");
    other->AddComponent<Killer>();
    // The second frame runs with the object already gone. Other carries no probe, so the list
    // holds the box's notice alone.
    Frames(2);
    EXPECT_EQ(GameObject::Find("Other"), nullptr);
    EXPECT_EQ(Take(), Notices{"Box visible"});
}

TEST_F(VisibilityTest, WorksWithoutARenderer) {
    // Frames must still work out visibility with the renderer shut down.
    Renderer::Get().Shutdown();
    Frames(1);
    EXPECT_EQ(Take(), Notices{"Box visible"});
    EXPECT_EQ(m_Sprite->Class().FindField("visible")->write(*m_Sprite), true);
}

}  // namespace
}  // namespace pc::test
