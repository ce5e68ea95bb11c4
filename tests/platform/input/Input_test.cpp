/*
 * Feeds made-up SDL events and injected touches, keys and pinches to Input, then checks what the
 * game would see of them frame by frame. A test queues its events first, runs a frame with Frames,
 * and then reads the fingers, the keys or what the gesture listeners heard. Gestures is tested on
 * top of the same input, so a finger injected here reaches its listeners in the next frame. Many
 * expectations depend on the number of frames run in between, because phases and key edges last a
 * single frame.
 */
#include <SDL.h>
#include <ostream>

#include <cmath>
#include <limits>

#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/render/RenderTestKit.h"

namespace pc::test {
namespace {

/// Input on a 200 x 100 headless screen.
class InputTest : public RenderFixture {
protected:
    Input& in = Input::Get();
    // Expects exactly one finger and returns it. With no finger it returns a blank one, so a
    // failed expectation does not go on to index an empty list. The blank is static because the
    // method returns a reference.
    const Finger& Only() {
        static Finger none;
        EXPECT_EQ(in.TouchCount(), 1);
        return in.TouchCount() ? in.Fingers()[0] : none;
    }
    // SDL also makes mouse events out of touches and marks them with SDL_TOUCH_MOUSEID in which.
    // The default 0 stands for a real mouse.
    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // SDL gives touch positions as fractions of the window, not as pixels, so x and y run from 0
    // to 1 here.
    static SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // SDL sets repeat to a value other than zero when a held key sends its press again.
    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, int repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = Uint8(repeat);
        return e;
    }
};

TEST_F(InputTest, InjectedFingerGoesThroughItsPhases) {
    in.Inject(3, TouchPhase::Began, {10, 20});
    Frames(1);
    EXPECT_EQ(Only().id, 3);
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_EQ(Only().position, (Vector2{10, 20}));
    // A frame without new events turns a fresh press into a resting finger.
    Frames(1);
    EXPECT_EQ(Only().phase, TouchPhase::Stationary);
    // Two moves before one frame merge. The last position wins, and the delta is measured from the
    // position of the frame before: 16 - 10 = 6 and 25 - 20 = 5.
    in.Inject(3, TouchPhase::Moved, {15, 18});
    in.Inject(3, TouchPhase::Moved, {16, 25});
    Frames(1);
    EXPECT_EQ(Only().phase, TouchPhase::Moved);
    EXPECT_EQ(Only().position, (Vector2{16, 25}));
    EXPECT_EQ(Only().deltaPosition, (Vector2{6, 5}));
    EXPECT_EQ(Only().startPosition, (Vector2{10, 20}));
    Frames(1);
    EXPECT_EQ(Only().deltaPosition, (Vector2{0, 0}));
    // A lifted finger stays in the list for one frame as Ended and is gone in the next, so code
    // that checks once a frame still sees the lift.
    in.Inject(3, TouchPhase::Ended, {16, 25});
    Frames(1);
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST_F(InputTest, APointThatIsNotFiniteMakesNoFingerAndEndsOneWithoutALift) {
    const float inf = std::numeric_limits<float>::infinity();
    // Neither an infinite nor a NaN coordinate may start a finger, or later sums of positions and
    // deltas would be spoiled as well.
    in.Inject(1, TouchPhase::Began, {inf, 5});
    in.Inject(2, TouchPhase::Began, {std::nanf(""), 5});
    Frames(1);
    EXPECT_EQ(in.TouchCount(), 0);
    in.Inject(0, TouchPhase::Began, {10, 20});
    Frames(1);
    in.Inject(0, TouchPhase::Moved, {-inf, 20});
    Frames(1);
    EXPECT_EQ(Only().position, (Vector2{10, 20})) << "the move is dropped";
    // The lift cannot be dropped like the move, or the finger would stay down for good. It ends as
    // Canceled at its last finite position instead.
    in.Inject(0, TouchPhase::Ended, {inf, inf});
    Frames(1);
    EXPECT_EQ(Only().phase, TouchPhase::Canceled) << "lifted nowhere: no click";
    EXPECT_EQ(Only().position, (Vector2{10, 20}));
    EXPECT_TRUE(in.PointerPosition().IsFinite());
}

TEST_F(InputTest, ATapBetweenTwoFramesIsSeenDownThenUp) {
    // All three events arrive before the first frame. That frame shows the press at its own
    // position, and the rest is held back until the next one, which shows the lift at (52, 50). If
    // they were merged, a quick tap would never be seen going down.
    in.Inject(0, TouchPhase::Began, {50, 50});
    in.Inject(0, TouchPhase::Moved, {52, 50});
    in.Inject(0, TouchPhase::Ended, {52, 50});
    Frames(1);
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_EQ(Only().position, (Vector2{50, 50}));
    Frames(1);
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    EXPECT_EQ(Only().position, (Vector2{52, 50}));
    Frames(1);
    EXPECT_EQ(in.TouchCount(), 0);
}

// One second tap, placed by its delay and position after a first tap at (100, 50). The last field
// is the tap count it should get: 2 when it continues the first tap, 1 when it starts over.
struct TapCase {
    const char* label;
    double gap;  // seconds between the two taps
    Vector2 second;
    int expected;
};

// Readable in the test list instead of the case's raw bytes.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.label; }

class TapCount : public InputTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapCount, SecondTapCountsWhenSoonAndNear) {
    const TapCase c = GetParam();
    in.Inject(0, TouchPhase::Began, {100, 50});
    in.Inject(0, TouchPhase::Ended, {100, 50});
    // This frame shows just the press. The lift arrived together with it and waits for a later
    // frame.
    Frames(1);
    EXPECT_EQ(Only().tapCount, 1);
    Seconds(c.gap);
    // Both taps use finger id 0, so what can tell the cases apart is the delay and the position.
    in.Inject(0, TouchPhase::Began, c.second);
    in.Inject(0, TouchPhase::Ended, c.second);
    Frames(1);
    EXPECT_EQ(Only().tapCount, c.expected) << c.label;
}

// Each failing case breaks one condition alone. (103, 52) after 0.1 s is 3 pixels across and 2
// down, which still counts. 0.5 s is too long even on the same spot, and (160, 50) is 60 pixels
// away, too far even after 0.1 s.
INSTANTIATE_TEST_SUITE_P(Cases, TapCount,
                         ::testing::Values(TapCase{"quick and near", 0.1, {103, 52}, 2},
                                           TapCase{"too late", 0.5, {100, 50}, 1},
                                           TapCase{"too far", 0.1, {160, 50}, 1}));

TEST_F(InputTest, TapCountKeepsGrowingForQuickRepeats) {
    for (int i = 1; i <= 3; ++i) {
        in.Inject(0, TouchPhase::Began, {100, 50});
        in.Inject(0, TouchPhase::Ended, {100, 50});
        Frames(1);
        EXPECT_EQ(Only().tapCount, i);
        // One frame shows the lift and the next drops the finger, so the following press starts
        // with an empty list.
        Frames(2);
    }
}

TEST_F(InputTest, MouseIsAFingerAndTouchMadeMouseIsIgnored) {
    // If mouse events made from touches were taken, one touch would count as two fingers: once as
    // itself and once as the mouse.
    in.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_TOUCH_MOUSEID));
    in.HandleEvent(MouseMotion(35, 45, SDL_TOUCH_MOUSEID));
    Frames(1);
    EXPECT_EQ(in.TouchCount(), 0);

    in.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 40));
    Frames(1);
    EXPECT_EQ(Only().id, 0);
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_EQ(Only().position, (Vector2{30, 40}));
    in.HandleEvent(MouseMotion(33, 44));
    // Sent after the real move and before the frame, so if it were taken, the position would read
    // (99, 99) instead of (33, 44).
    in.HandleEvent(MouseMotion(99, 99, SDL_TOUCH_MOUSEID));
    Frames(1);
    EXPECT_EQ(Only().position, (Vector2{33, 44}));
    in.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 33, 44, SDL_TOUCH_MOUSEID));
    Frames(1);
    EXPECT_EQ(Only().phase, TouchPhase::Stationary) << "a made-up release does not lift the mouse";
    in.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 33, 44));
    Frames(1);
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
}

TEST_F(InputTest, TouchFingersGetPixelPositionsAndTheirOwnIds) {
    in.HandleEvent(Touch(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
    in.HandleEvent(Touch(SDL_FINGERDOWN, 78, 0.75f, 0.1f));
    Frames(1);
    ASSERT_EQ(in.TouchCount(), 2);
    // Ids are small numbers handed out by Input, not SDL's 77 and 78. The positions are scaled to
    // the 200 x 100 screen: 0.25 * 200 = 50 and 0.5 * 100 = 50 for the first finger, 0.75 * 200 =
    // 150 and 0.1 * 100 = 10 for the second.
    EXPECT_EQ(in.Fingers()[0].id, 0);
    EXPECT_EQ(in.Fingers()[0].position, (Vector2{50, 50}));
    EXPECT_EQ(in.Fingers()[1].id, 1);
    EXPECT_EQ(in.Fingers()[1].position, (Vector2{150, 10}));

    in.HandleEvent(Touch(SDL_FINGERUP, 77, 0.25f, 0.5f));
    in.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5));  // the mouse takes a free id
    // The first of these frames still lists the lifted finger as Ended. After the second, the
    // other touch and the mouse are left.
    Frames(1);
    Frames(1);
    ASSERT_EQ(in.TouchCount(), 2);
    EXPECT_EQ(in.Fingers()[0].id, 1);
    // Which free id the mouse gets is left open. It just must not share the id of the finger that
    // is still down.
    EXPECT_NE(in.Fingers()[1].id, 1);
    // SDL's finger 78 must still lead to id 1 after the finger listed before it has gone.
    in.HandleEvent(Touch(SDL_FINGERMOTION, 78, 0.5f, 0.5f));
    Frames(1);
    EXPECT_EQ(in.GetFinger(1)->position, (Vector2{100, 50}));
}

TEST_F(InputTest, LosingFocusCancelsEveryFinger) {
    in.HandleEvent(Touch(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    in.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5));
    Frames(1);
    ASSERT_EQ(in.TouchCount(), 2);
    // A window that has lost focus may not be told of later lifts, so fingers still down would
    // hang. Both the touch and the mouse are cancelled, and they are listed for one more frame so
    // that the game can notice.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    in.HandleEvent(focus);
    Frames(1);
    ASSERT_EQ(in.TouchCount(), 2);
    EXPECT_EQ(in.Fingers()[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(in.Fingers()[1].phase, TouchPhase::Canceled);
    // Its finger is already cancelled, so this lift must neither bring it back nor leave a new one
    // behind.
    in.HandleEvent(Touch(SDL_FINGERUP, 1, 0.5f, 0.5f));  // late release of a cancelled finger
    Frames(2);
    EXPECT_EQ(in.TouchCount(), 0);
}

struct BackKeyCase {
    SDL_Keycode key;
    bool isBack;
};

// Readable in the test list instead of the case's raw bytes.
void PrintTo(const BackKeyCase& c, std::ostream* os) {
    *os << SDL_GetKeyName(c.key) << (c.isBack ? " is the back key" : " is not the back key");
}

class BackKey : public InputTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKey, EscapeAndAndroidBackAreTheBackKey) {
    in.HandleEvent(KeyEvent(SDL_KEYDOWN, GetParam().key));
    Frames(1);
    EXPECT_EQ(in.GetKeyDown(Key::Back), GetParam().isBack);
    EXPECT_EQ(in.GetKey(Key::Back), GetParam().isBack);
    // A repeat keeps the key held but is no second press, so GetKeyDown stays false while GetKey
    // stays true.
    in.HandleEvent(KeyEvent(SDL_KEYDOWN, GetParam().key, 1));  // auto-repeat
    Frames(1);
    EXPECT_FALSE(in.GetKeyDown(Key::Back));
    EXPECT_EQ(in.GetKey(Key::Back), GetParam().isBack) << "held";
    in.HandleEvent(KeyEvent(SDL_KEYUP, GetParam().key));
    Frames(1);
    EXPECT_FALSE(in.GetKey(Key::Back));
    // For a key that is not the back key, isBack is false and every check in this test expects
    // that nothing happens at all.
    EXPECT_EQ(in.GetKeyUp(Key::Back), GetParam().isBack);
}

// Backspace is the counter-example: it is close in name but must not act as the back key.
INSTANTIATE_TEST_SUITE_P(Keys, BackKey,
                         ::testing::Values(BackKeyCase{SDLK_ESCAPE, true}, BackKeyCase{SDLK_AC_BACK, true},
                                           BackKeyCase{SDLK_BACKSPACE, false}));

TEST_F(InputTest, InjectedBackKeyPressedAndReleasedInOneFrameIsSeenDownFirst) {
    in.InjectBackKey(true);
    // As with a quick tap, the release waits for the second frame. Otherwise the press would be
    // lost to code that asks once a frame.
    in.InjectBackKey(false);
    Frames(1);
    EXPECT_TRUE(in.GetKeyDown(Key::Back));
    EXPECT_TRUE(in.GetKey(Key::Back));
    Frames(1);
    EXPECT_TRUE(in.GetKeyUp(Key::Back));
    EXPECT_FALSE(in.GetKey(Key::Back));
}

TEST_F(InputTest, F1AndTheBackQuoteKeyAreKeysOfTheirOwn) {
    const std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_F1, Key::F1}, {SDLK_BACKQUOTE, Key::BackQuote}, {SDLK_ESCAPE, Key::Back}};
    for (auto [sym, key] : keys) {
        in.HandleEvent(KeyEvent(SDL_KEYDOWN, sym));
        in.HandleEvent(KeyEvent(SDL_KEYDOWN, sym, 1));  // a held key repeats: not a new press
        Frames(1);
        // Compares each pressed key with the whole list, so a press that also set another key
        // would be caught.
        for (auto [otherSym, other] : keys)
            EXPECT_EQ(in.GetKeyDown(other), other == key) << int(sym) << " " << int(otherSym);
        Frames(1);
        EXPECT_TRUE(in.GetKey(key));
        EXPECT_FALSE(in.GetKeyDown(key));
        in.HandleEvent(KeyEvent(SDL_KEYUP, sym));
        Frames(1);
        EXPECT_TRUE(in.GetKeyUp(key));
        EXPECT_FALSE(in.GetKey(key));
    }
    // Pressed together, each is seen down in the same frame.
    in.InjectKey(Key::F1, true);
    in.InjectBackKey(true);
    Frames(1);
    EXPECT_TRUE(in.GetKeyDown(Key::F1));
    EXPECT_TRUE(in.GetKeyDown(Key::Back));
    // Lets go of both keys and runs a frame, so that neither is still held when the test ends.
    in.InjectKey(Key::F1, false);
    in.InjectBackKey(false);
    Frames(1);
    EXPECT_EQ(Input::KeyFromName("F1"), Key::F1);
    EXPECT_EQ(Input::KeyFromName("`"), Key::BackQuote);
    // A name that is not known gives an empty optional rather than some default key.
    EXPECT_EQ(Input::KeyFromName("f2"), std::nullopt);
}

class GesturesTest : public InputTest {
protected:
    Gestures& g = Gestures::Get();
};

TEST_F(GesturesTest, FingerDownListenersHearEachNewFingerWithItsPosition) {
    std::vector<FingerDownEvent> heard;
    int id = g.AddFingerDownListener([&](const FingerDownEvent& e) { heard.push_back(e); });
    in.Inject(0, TouchPhase::Began, {10, 10});
    Frames(1);
    // The new finger and the move of the old one share a frame. Only the new finger may reach the
    // listener, and the extra frame shows that a finger held down is not reported again.
    in.Inject(4, TouchPhase::Began, {90, 20});
    in.Inject(0, TouchPhase::Moved, {12, 10});
    Frames(2);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].fingerId, 0);
    EXPECT_EQ(heard[1].fingerId, 4);
    EXPECT_EQ(heard[1].position, (Vector2{90, 20}));

    auto down = g.FingersDown();
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down.back().id, 4) << "the most recent finger is last";
    in.Inject(0, TouchPhase::Ended, {12, 10});
    Frames(1);
    // The lifted finger is still in Input's list as Ended during this frame, but FingersDown
    // already leaves it out.
    EXPECT_EQ(g.FingersDown().size(), 1u) << "a finger that came up is not down";

    // The listener is removed by the id that AddFingerDownListener returned. Finger 5 then goes
    // down unheard, so the count stays at 2.
    g.RemoveFingerDownListener(id);
    in.Inject(5, TouchPhase::Began, {1, 1});
    Frames(1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(GesturesTest, ListenerOfAGoneOwnerIsDropped) {
    GameObject* owner = GameObject::Create("Prince");
    auto* c = owner->AddComponent<Camera>();
    int calls = 0;
    // The component passed last is the owner, and the listener follows its state. While the owner
    // is disabled the call is skipped, and once it is destroyed there are no more calls.
    g.AddFingerDownListener([&](const FingerDownEvent&) { ++calls; }, c);
    in.Inject(0, TouchPhase::Began, {1, 1});
    Frames(1);
    EXPECT_EQ(calls, 1);
    c->SetEnabled(false);
    in.Inject(1, TouchPhase::Began, {1, 1});
    Frames(1);
    EXPECT_EQ(calls, 1) << "skipped while its owner is disabled";
    GameObject::DestroyImmediate(owner);
    in.Inject(2, TouchPhase::Began, {1, 1});
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(GesturesTest, TwoFingersMovingApartPinch) {
    std::vector<float> pinches;
    g.AddPinchListener([&](const PinchEvent& e) { pinches.push_back(e.delta); });
    in.Inject(0, TouchPhase::Began, {100, 50});
    Frames(1);
    in.Inject(1, TouchPhase::Began, {110, 50});
    Frames(1);
    EXPECT_TRUE(pinches.empty()) << "the second finger going down is no pinch";
    // A pinch delta is the change in distance between the two fingers since the last frame. They
    // start 10 apart, and the move to 140 makes it 40, so the delta is 30.
    in.Inject(1, TouchPhase::Moved, {140, 50});
    Frames(1);
    // Both fingers move in one frame and give one event: the distance goes from 40 to 20, a delta
    // of -20.
    in.Inject(0, TouchPhase::Moved, {110, 50});
    in.Inject(1, TouchPhase::Moved, {130, 50});
    Frames(1);
    Frames(1);  // nothing moved
    ASSERT_EQ(pinches.size(), 2u);
    EXPECT_FLOAT_EQ(pinches[0], 30);
    EXPECT_FLOAT_EQ(pinches[1], -20);
    in.Inject(1, TouchPhase::Ended, {130, 50});
    Frames(1);
    // Finger 2 lands 80 pixels from finger 0. Measured against the old pair's distance of 20, that
    // would be a false pinch of 60.
    in.Inject(2, TouchPhase::Began, {190, 50});
    Frames(1);
    EXPECT_EQ(pinches.size(), 2u) << "a new pair starts from its own distance";
}

TEST_F(GesturesTest, WheelCtrlDragAndInjectionPinch) {
    std::vector<float> pinches;
    g.AddPinchListener([&](const PinchEvent& e) { pinches.push_back(e.delta); });
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Two wheel steps in one event give twice WheelPinchStep as the delta.
    wheel.wheel.y = 2;
    in.HandleEvent(wheel);
    Frames(1);
    in.InjectPinch(-15);
    Frames(1);
    // The same wheel event, now marked as made from touch, must be ignored. This is why two
    // pinches are expected after three frames.
    wheel.wheel.which = SDL_TOUCH_MOUSEID;
    in.HandleEvent(wheel);
    Frames(1);
    ASSERT_EQ(pinches.size(), 2u);
    EXPECT_FLOAT_EQ(pinches[0], 2 * Input::WheelPinchStep);
    EXPECT_FLOAT_EQ(pinches[1], -15);

    // SDL's mouse button events carry no modifier keys, so Ctrl has to be set in SDL's own state.
    // It is cleared again before the frame runs, so it has to be read while the events are
    // handled. That state belongs to the whole program and would otherwise leak into later tests.
    SDL_SetModState(KMOD_LCTRL);
    in.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 50));
    in.HandleEvent(MouseMotion(50, 30));
    in.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 50, 30));
    SDL_SetModState(KMOD_NONE);
    Frames(1);
    ASSERT_EQ(pinches.size(), 3u);
    // y grows downwards, so going from 50 to 30 is 20 pixels up and gives a positive delta.
    EXPECT_FLOAT_EQ(pinches[2], 20) << "dragging up with Ctrl spreads";
    EXPECT_EQ(in.TouchCount(), 0) << "a Ctrl+drag is no finger";
}

}  // namespace
}  // namespace pc::test
