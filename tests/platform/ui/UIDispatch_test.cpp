/*
 * Builds small scenes of buttons, panels and world props, injects touches through Input, and
 * checks which object hears the press, release, click or drag. Probe components append what they
 * hear to one shared list, and the fixture's Take hands that list over and empties it, so a test
 * can run several gestures and check each by itself. Scenes get a frame before the first touch,
 * and a tap is two injections with a frame after each. Later tests cover clipping, listener
 * handlers, scrolling, hover, and the mapping between objects and screen points.
 */
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITestKit.h"

namespace pc::test {
namespace {

// One list for all probes, because the tests compare the order of notices across objects. It
// outlives a single test, so SetUp has to clear it.
std::vector<std::string> g_Heard;

/// Takes the dispatcher's notices the way game components do: by-name methods.
class TapProbe : public Component {
    PC_COMPONENT(TapProbe, Component)
public:
    // The argument is nonzero when the finger goes down and zero when it comes up, so one method
    // yields both entries.
    void OnPress(int pressed) { g_Heard.push_back(Name() + (pressed ? " press" : " release")); }
    void OnClick() { g_Heard.push_back(Name() + " click"); }
    // Deltas stay on the probe and are not written to g_Heard. The expected lists therefore show
    // no drags, and a test about drags has to look at m_Drags.
    void OnDrag(Vector3 delta) { m_Drags.push_back(delta); }
    std::vector<Vector3> m_Drags;
};
// By-name calls find a method through the string given here. A new handler on the probe stays
// silent until it is added to this chain.
PC_REGISTER(TapProbe) {
    r.Method("OnPress", &TapProbe::OnPress).Method("OnClick", &TapProbe::OnClick).Method("OnDrag", &TapProbe::OnDrag);
}

using Heard = std::vector<std::string>;

class UIDispatchTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        g_Heard.clear();
    }
    // Copies before clearing, so the next call returns just what was heard since this one.
    // Skipping a Take leaves old entries in front of the next expectation.
    Heard Take() {
        Heard out = g_Heard;
        g_Heard.clear();
        return out;
    }
    TapProbe* Probe(GameObject* go) { return go->AddComponent<TapProbe>(); }
    /// A world prop with a 1 x 1 box collider.
    GameObject* MakeProp(const std::string& name, Vector3 position, bool receiver = true) {
        GameObject* go = GameObject::Create(name);
        go->SetPosition(position);
        go->AddComponent<BoxCollider2D>();
        // Without a probe the prop still has its collider but no press or click method, which is
        // how a test gets an object that can be hit and cannot hear.
        if (receiver) Probe(go);
        return go;
    }
};

// The fields are filled by position in the case table: panel depth and widget depth of A, then the
// same pair for B, then the name expected to win.
struct StackCase {
    const char* label;
    int aPanel, aDepth, bPanel, bDepth;
    const char* winner;
};

// Readable in the test list instead of the case's raw bytes.
void PrintTo(const StackCase& c, std::ostream* os) { *os << c.label; }

class UIStack : public UIDispatchTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(UIStack, TopmostWidgetGetsPressReleaseAndClick) {
    const StackCase c = GetParam();
    UIPanel* pa = MakePanel("PanelA", c.aPanel);
    UIPanel* pb = MakePanel("PanelB", c.bPanel);
    // A covers x from -50 to 50 and B from -20 to 80, so the tap at x = 20 lies on both. A is made
    // first in each case, which is why the row with equal depths expects B.
    Probe(&MakeButton("A", {0, 0, 0}, 100, 100, c.aDepth, &pa->Owner())->Owner());
    Probe(&MakeButton("B", {30, 0, 0}, 100, 100, c.bDepth, &pb->Owner())->Owner());
    Frames(1);
    Tap(ScreenOfUI(20, 10));
    std::string w = c.winner;
    EXPECT_EQ(Take(), (Heard{w + " press", w + " release", w + " click"})) << c.label;
}

// Panel depth is compared before widget depth: in the third row A wins with panel 3 and widget 0
// against panel 1 and widget 100. Creation order decides when both depths are equal.
INSTANTIATE_TEST_SUITE_P(Cases, UIStack,
                         ::testing::Values(StackCase{"higher widget depth", 0, 5, 0, 1, "A"},
                                           StackCase{"higher widget depth, made later", 0, 1, 0, 5, "B"},
                                           StackCase{"panel depth beats widget depth", 3, 0, 1, 100, "A"},
                                           StackCase{"equal: made later", 0, 0, 0, 0, "B"}));

TEST_F(UIDispatchTest, OnlyThePartOverTheHitBoxCounts) {
    Probe(&MakeButton("A", {0, 0, 0}, 100, 100)->Owner());
    Probe(&MakeButton("B", {30, 0, 0}, 100, 100)->Owner());
    Frames(1);
    Tap(ScreenOfUI(-40, 0));  // only A is there
    EXPECT_EQ(Take(), (Heard{"A press", "A release", "A click"}));
    // B ends at x = 80 and no world prop exists here, so this tap has nothing to land on.
    Tap(ScreenOfUI(200, 0));
    EXPECT_TRUE(Take().empty());
}

TEST_F(UIDispatchTest, FallsThroughToTheWorldWhenNoUIIsHit) {
    MakeProp("Prop", {2, 0, 0});
    Frames(1);
    // The prop spans 1.5 to 2.5 in x and -0.5 to 0.5 in y, so this point is inside but off its
    // centre.
    Vector2 at = ScreenOfWorld(2.2f, 0.3f);
    EXPECT_FALSE(UICamera::IsOverUI(at));
    Tap(at);
    EXPECT_EQ(Take(), (Heard{"Prop press", "Prop release", "Prop click"}));

    // A UI button over the same screen point takes the tap.
    Probe(&MakeButton("Button", {at.x - 512, 384 - at.y, 0}, 60, 60)->Owner());
    Frames(1);
    EXPECT_TRUE(UICamera::IsOverUI(at));
    Tap(at);
    EXPECT_EQ(Take(), (Heard{"Button press", "Button release", "Button click"}));
}

// Box2D's point test takes NaN for inside, so a tap far off the screen (1e39 is infinite as a
// float) once pressed the first prop.
TEST_F(UIDispatchTest, ATapAtAPointThatIsNotFinitePressesNothing) {
    MakeProp("Prop", {0, 0, 0});
    Frames(1);
    const float inf = std::numeric_limits<float>::infinity();
    for (Vector2 at : {Vector2{inf, 10}, Vector2{std::nanf(""), std::nanf("")}, Vector2{10, -inf}}) {
        Tap(at);
        EXPECT_EQ(Take(), Heard{}) << at.x << "," << at.y;
    }
    // A control tap: it shows that the prop can be hit, so the empty lists above come from the
    // points and not from the scene.
    Tap(ScreenOfWorld(0, 0));
    EXPECT_EQ(Take(), (Heard{"Prop press", "Prop release", "Prop click"}));
}

TEST_F(UIDispatchTest, WorldObjectsWithoutReceiversDoNotBlock) {
    MakeProp("Prop", {2, 0, 0});
    // At z = -1 it is closer to the main camera at z = -10 than the prop, and its 3 x 3 box covers
    // the prop completely. If it swallowed the tap, the list would be empty.
    GameObject* range = MakeProp("Action Range", {2, 0, -1}, false);  // nearer, bigger, deaf
    range->GetComponent<BoxCollider2D>()->SetSize({3, 3});
    range->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Frames(1);
    Tap(ScreenOfWorld(2, 0));
    EXPECT_EQ(Take(), (Heard{"Prop press", "Prop release", "Prop click"}));
}

TEST_F(UIDispatchTest, TopmostWorldObjectBySpriteSorting) {
    MakeArt("test/dot", 10, 10, kRed);
    GameObject* low = MakeProp("Low", {2, 0, 0});
    GameObject* high = MakeProp("High", {2, 0, 0});
    // The names do not follow the sorting: "Low" has the larger order, 7 against 3, and so is
    // expected to win.
    low->AddComponent<SpriteRenderer>()->SetSortingOrder(7);
    high->AddComponent<SpriteRenderer>()->SetSortingOrder(3);
    Frames(1);
    Tap(ScreenOfWorld(2, 0));
    EXPECT_EQ(Take(), (Heard{"Low press", "Low release", "Low click"}));
}

// World props that tie in draw order (no sprite, same depth) go to the one made first, whatever
// mix of hit boxes and physics shapes they use; a destroyed one leaves the next to take the tap.
struct TieCase {
    const char* label;
    bool firstIsBox, secondIsBox;
};
void PrintTo(const TieCase& c, std::ostream* os) { *os << c.label; }
class UITie : public UIDispatchTest, public ::testing::WithParamInterface<TieCase> {
protected:
    GameObject* MakeTied(const std::string& name, bool box) {
        GameObject* go = GameObject::Create(name);
        go->SetPosition({2, 0, 0});
        // A hit box outside the UI root is measured in world units, so 1 x 1 here covers the same
        // area as the default physics box in the other branch.
        if (box) go->AddComponent<UICollider>()->SetSize({1, 1});
        else go->AddComponent<BoxCollider2D>();
        Probe(go);
        return go;
    }
};

TEST_P(UITie, TheFirstMadeWinsATie) {
    GameObject* first = MakeTied("First", GetParam().firstIsBox);
    MakeTied("Second", GetParam().secondIsBox);
    // The third repeats the kind of the first. In the mixed cases, a search that went through one
    // kind before the other would pick Third once First is gone, instead of Second.
    MakeTied("Third", GetParam().firstIsBox);
    Frames(1);
    Tap(ScreenOfWorld(2, 0));
    EXPECT_EQ(Take(), (Heard{"First press", "First release", "First click"}));
    GameObject::Destroy(first);
    // Destroy is followed by a frame so that the removal has taken effect before the next tap.
    Frames(1);
    Tap(ScreenOfWorld(2, 0));
    EXPECT_EQ(Take(), (Heard{"Second press", "Second release", "Second click"}));
}
INSTANTIATE_TEST_SUITE_P(Cases, UITie,
                         ::testing::Values(TieCase{"box, then shape", true, false},
                                           TieCase{"shape, then box", false, true}, TieCase{"boxes", true, true},
                                           TieCase{"shapes", false, false}));

TEST_F(UIDispatchTest, DisabledOrHiddenHitBoxesAreSkipped) {
    UISprite* a = MakeButton("A", {0, 0, 0}, 100, 100, 1);
    Probe(&a->Owner());
    Probe(&MakeButton("B", {0, 0, 0}, 100, 100, 0)->Owner());
    // A has the higher depth at the same place, so B can hear the tap only if A's hit box is
    // passed over.
    a->Owner().GetComponent<UICollider>()->SetEnabled(false);
    Frames(1);
    Tap(ScreenOfUI(0, 0));
    EXPECT_EQ(Take(), (Heard{"B press", "B release", "B click"}));
    // The hit box is switched on again first, so that the inactive object is the one reason left
    // for skipping A.
    a->Owner().GetComponent<UICollider>()->SetEnabled(true);
    a->Owner().SetActive(false);
    Tap(ScreenOfUI(0, 0));
    EXPECT_EQ(Take(), (Heard{"B press", "B release", "B click"}));
}

TEST_F(UIDispatchTest, ClickNeedsTheFingerToComeUpOverTheSameObjectWithoutTravelling) {
    TapProbe* a = Probe(&MakeButton("A", {-200, 0, 0}, 100, 100)->Owner());
    Probe(&MakeButton("B", {200, 0, 0}, 100, 100)->Owner());
    Frames(1);

    // A small wobble is still a click and no drag.
    Input::Get().Inject(0, TouchPhase::Began, ScreenOfUI(-200, 0));
    Frames(1);
    // The finger moves 3 across and 2 up, about 3.6 pixels, which must stay under the distance
    // that turns a press into a drag.
    Input::Get().Inject(0, TouchPhase::Moved, ScreenOfUI(-197, 2));
    Frames(1);
    Input::Get().Inject(0, TouchPhase::Ended, ScreenOfUI(-197, 2));
    Frames(1);
    EXPECT_EQ(Take(), (Heard{"A press", "A release", "A click"}));
    EXPECT_TRUE(a->m_Drags.empty());

    // A drag sends deltas with y up and ends without a click.
    Input::Get().Inject(0, TouchPhase::Began, ScreenOfUI(-200, 0));
    Frames(1);
    // Going up by 20 units lowers the screen y from 384 to 364, yet the expected delta is +20, so
    // the sign is flipped on the way to OnDrag. The next move, from (-170, 20) to (-150, 10),
    // gives (20, -10).
    Input::Get().Inject(0, TouchPhase::Moved, ScreenOfUI(-170, 20));
    Frames(1);
    Input::Get().Inject(0, TouchPhase::Moved, ScreenOfUI(-150, 10));
    Frames(1);
    // The finger lifts exactly where it went down, over A, and there is still no click: what
    // counts is that it travelled in between. The jump back comes with the lift and adds no third
    // delta.
    Input::Get().Inject(0, TouchPhase::Ended, ScreenOfUI(-200, 0));
    Frames(1);
    EXPECT_EQ(Take(), (Heard{"A press", "A release"}));
    // Stops the test here when the count is off, since the lines below index into the vector.
    ASSERT_EQ(a->m_Drags.size(), 2u);
    EXPECT_EQ(a->m_Drags[0], (Vector3{30, 20, 0}));
    EXPECT_EQ(a->m_Drags[1], (Vector3{20, -10, 0}));

    // Coming up over another object: the pressed one hears the release, nobody clicks.
    Input::Get().Inject(0, TouchPhase::Began, ScreenOfUI(-200, 0));
    Frames(1);
    Input::Get().Inject(0, TouchPhase::Ended, ScreenOfUI(200, 0));
    Frames(1);
    EXPECT_EQ(Take(), (Heard{"A press", "A release"}));

    // A cancelled finger releases without a click.
    Input::Get().Inject(0, TouchPhase::Began, ScreenOfUI(-200, 0));
    Frames(1);
    // Same object and same point as the press, so the phase alone keeps the click away.
    Input::Get().Inject(0, TouchPhase::Canceled, ScreenOfUI(-200, 0));
    Frames(1);
    EXPECT_EQ(Take(), (Heard{"A press", "A release"}));
}

TEST_F(UIDispatchTest, TwoFingersPressTwoObjects) {
    Probe(&MakeButton("A", {-200, 0, 0}, 100, 100)->Owner());
    Probe(&MakeButton("B", {200, 0, 0}, 100, 100)->Owner());
    Frames(1);
    Input::Get().Inject(0, TouchPhase::Began, ScreenOfUI(-200, 0));
    Input::Get().Inject(1, TouchPhase::Began, ScreenOfUI(200, 0));
    Frames(1);
    // Presses are tracked per finger: asking for finger 1 gives B while finger 0 holds A.
    EXPECT_EQ(UICamera::Get().PressedObject(1), GameObject::Find("UI Root/B"));
    // The second finger lifts first, so B's release and click must arrive in the middle of A's
    // press.
    Input::Get().Inject(1, TouchPhase::Ended, ScreenOfUI(200, 0));
    Frames(1);
    Input::Get().Inject(0, TouchPhase::Ended, ScreenOfUI(-200, 0));
    Frames(1);
    EXPECT_EQ(Take(), (Heard{"A press", "B press", "B release", "B click", "A release", "A click"}));
}

TEST_F(UIDispatchTest, ClippedPartOfAPanelIsNotHit) {
    UIPanel* panel = MakePanel("Clip", 0);
    panel->SetClipping(UIClipping::SoftClip);
    // The rectangle is given by centre and size, so the region runs from x = -50 to 50 while the
    // button reaches from -150 to 150. The tap at 120 is on the button but clipped.
    panel->SetRect(0, 0, 100, 100);
    Probe(&MakeButton("Wide", {0, 0, 0}, 300, 50, 0, &panel->Owner())->Owner());
    Frames(1);
    Tap(ScreenOfUI(120, 0));
    EXPECT_TRUE(Take().empty());
    Tap(ScreenOfUI(40, 0));
    EXPECT_EQ(Take(), (Heard{"Wide press", "Wide release", "Wide click"}));
    // With the offset the region spans 30 to 130 and takes in x = 120. The tap follows without an
    // extra frame.
    panel->SetClipOffset({80, 0});  // the region moves right over the button
    Tap(ScreenOfUI(120, 0));
    EXPECT_EQ(Take(), (Heard{"Wide press", "Wide release", "Wide click"}));
}

TEST_F(UIDispatchTest, EventListenerHandlersComeAndGo) {
    GameObject* go = &MakeButton("Play", {0, 0, 0}, 100, 100)->Owner();
    UIEventListener* l = UIEventListener::Get(go);
    EXPECT_EQ(UIEventListener::Get(go), l);
    EXPECT_EQ(UIEventListener::Get(nullptr), nullptr);
    std::vector<std::string> calls;
    // Add returns a handle, which Remove needs below to take out this one handler and leave the
    // other.
    int first = l->onClick.Add([&](GameObject* g) { calls.push_back("click1 " + g->Name()); });
    l->onClick.Add([&](GameObject*) { calls.push_back("click2"); });
    l->onPress.Add([&](GameObject*, bool down) { calls.push_back(down ? "down" : "up"); });
    Frames(1);
    Tap(ScreenOfUI(0, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "click1 Play", "click2"}));

    calls.clear();
    l->onClick.Remove(first);
    l->onPress.Clear();
    Tap(ScreenOfUI(0, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"click2"}));
    // One click handler is left at this point, and the field is written as 1.
    EXPECT_EQ(l->Class().FindField("onClick")->write(*l), 1);
}

TEST_F(UIDispatchTest, HandlerMayDestroyTheObjectAndClearItsOwnList) {
    GameObject* go = &MakeButton("Close", {0, 0, 0}, 100, 100)->Owner();
    UIEventListener* l = UIEventListener::Get(go);
    int later = 0;
    // The order inside matters: Get needs the object alive, so the list is cleared before the
    // object is destroyed. After Clear has dropped this handler, the body uses nothing but its
    // parameter.
    l->onPress.Add([&](GameObject* g, bool down) {
        if (!down) return;
        UIEventListener::Get(g)->onPress.Clear();
        GameObject::DestroyImmediate(g);
    });
    // Registered behind the handler that clears the list, so it must not run, neither for the rest
    // of the press nor for the release.
    l->onPress.Add([&](GameObject*, bool) { ++later; });
    Frames(1);
    Tap(ScreenOfUI(0, 0));
    EXPECT_EQ(GameObject::Find("UI Root/Close"), nullptr);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(UIDispatchTest, DragScrollsTheScrollViewAboveWithinItsContent) {
    UIPanel* panel = MakePanel("Scroll", 0);
    panel->SetClipping(UIClipping::SoftClip);
    panel->SetRect(0, 0, 200, 100);
    auto* view = panel->Owner().AddComponent<UIScrollView>();
    view->SetMovement(ScrollMovement::Horizontal);
    // Items are centred at -50, 50, 150, 250 and 350. The region shows -100 to 100, so the panel
    // can move left by 400 - 100 = 300 at most.
    for (int i = 0; i < 5; ++i)  // content from x = -100 to 400
        MakeButton("Item" + std::to_string(i), {-50.0f + 100 * i, 0, 0}, 100, 80, 0, &panel->Owner());
    Probe(GameObject::Find("UI Root/Scroll/Item1"));
    Frames(1);

    auto drag = [&](float fromX, float toX) {
        Input::Get().Inject(0, TouchPhase::Began, ScreenOfUI(fromX, 0));
        Frames(1);
        // The 5 units of upward movement are there to show that a horizontal view ignores them.
        Input::Get().Inject(0, TouchPhase::Moved, ScreenOfUI(toX, 5));
        Frames(1);
        Input::Get().Inject(0, TouchPhase::Ended, ScreenOfUI(toX, 5));
        Frames(1);
    };
    // Moves by -150. The panel goes left and the clip offset goes right by the same amount, which
    // keeps the visible window in place.
    drag(60, -90);
    EXPECT_NEAR(panel->Owner().LocalPosition().x, -150, 0.01);
    EXPECT_NEAR(panel->Owner().LocalPosition().y, 0, 0.01) << "horizontal only";
    EXPECT_NEAR(panel->ClipOffset().x, 150, 0.01) << "the region stays where it was on the screen";
    EXPECT_FALSE(Take().empty()) << "the item under the finger still hears the drag";

    // -150 - 300 would be -450, and the limit holds it at -300.
    drag(60, -240);  // would pass the right end of the content
    EXPECT_NEAR(panel->Owner().LocalPosition().x, -300, 0.01);
    // Two pulls of 180 are needed to get back: -300 becomes -120, then 60, which is held at 0.
    drag(-90, 90);
    drag(-90, 90);
    EXPECT_NEAR(panel->Owner().LocalPosition().x, 0, 0.01) << "the left edge stops at the region's";
    EXPECT_NEAR(panel->ClipOffset().x, 0, 0.01);
}

TEST_F(UIDispatchTest, HoveredObjectFollowsThePointer) {
    // No probe is added, so hovering does not depend on an object having handler methods.
    MakeButton("A", {0, 0, 0}, 100, 100);
    Frames(1);
    Input::Get().Inject(0, TouchPhase::Began, ScreenOfUI(0, 0));
    Frames(1);
    EXPECT_EQ(UICamera::Get().HoveredObject(), GameObject::Find("UI Root/A"));
    Input::Get().Inject(0, TouchPhase::Moved, ScreenOfUI(300, 0));
    Frames(1);
    EXPECT_EQ(UICamera::Get().HoveredObject(), nullptr);
}

TEST_F(UIDispatchTest, ScreenPointOfAnObjectUsesTheRightCamera) {
    GameObject* button = &MakeButton("Button", {100, 50, 0}, 40, 40)->Owner();
    GameObject* prop = MakeProp("Prop", {2, 1, 0});
    Vector2 p;
    ASSERT_TRUE(UICamera::ScreenPointOf(*button, p));
    // 512 + 100 and 384 - 50, seen through the UI camera. The prop goes through the main camera,
    // where 768 pixels over a height of 10 units make 76.8 per unit.
    EXPECT_NEAR(p.x, 612, 1e-3);
    EXPECT_NEAR(p.y, 334, 1e-3);
    ASSERT_TRUE(UICamera::ScreenPointOf(*prop, p));
    EXPECT_NEAR(p.x, 512 + 2 * 76.8f, 1e-3);
    EXPECT_NEAR(p.y, 384 - 76.8f, 1e-3);
    // With its camera off the prop has no screen point, and the call reports this by returning
    // false.
    m_Main->SetEnabled(false);
    EXPECT_FALSE(UICamera::ScreenPointOf(*prop, p));
}

TEST_F(UIDispatchTest, WithoutAUICameraTheRootStandsInForIt) {
    // m_UICamera dangles from here on. ScreenOfUI still works because it is fixed arithmetic and
    // asks no camera.
    GameObject::DestroyImmediate(&m_UICamera->Owner());
    Probe(&MakeButton("A", {100, 50, 0}, 40, 40)->Owner());
    Frames(1);
    Tap(ScreenOfUI(100, 50));
    EXPECT_EQ(Take(), (Heard{"A press", "A release", "A click"}));
}

}  // namespace
}  // namespace pc::test
