/*
 * Collects touches, mouse, wheel, keys and injected input, and turns them into one steady picture
 * of fingers, keys and pinch per frame. HandleEvent and the Inject methods mostly just append to a
 * queue or a pending pinch sum; Process drains both once per frame and works out phases, movement
 * and tap counts. A claim may then take fingers or the pinch, and ApplyClaim rebuilds the list of
 * fingers left over. Events that would give a finger or key a second change in one frame stay
 * queued for the next.
 */
#include "platform/input/Input.h"

#include <SDL.h>

#include <set>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"

namespace pc {

Input& Input::Get() {
    static Input* input = new Input();
    return *input;
}

Input::Input() {
    Engine::Get().AddSystem(Phase::Input, "input", [this] { Process(); });
    Engine::Get().AddTestReset([this] { Reset(); });
}

void Input::Reset() {
    m_Queue.clear();
    m_Fingers.clear();
    m_TouchIds.clear();
    m_MouseFinger = -1;
    m_MousePinch = false;
    for (int k = 0; k < kKeyCount; ++k) m_KeyHeld[k] = m_KeyDown[k] = m_KeyUp[k] = false;
    m_Claimed.clear();
    m_Visible.clear();
    m_PinchDelta = m_PendingPinch = m_ClaimedPinch = 0;
    // Far enough in the past that the first press after a reset cannot count as a double tap, even
    // with the clock near 0.
    m_LastTapTime = -1e9;
    m_LastTapCount = 0;
}

// Searches only the unclaimed fingers, so a finger that is down but claimed gives null; Find sees
// them all.
const Finger* Input::GetFinger(int id) const {
    for (const Finger& f : m_Visible)
        if (f.id == id) return &f;
    return nullptr;
}

// The pointer is good only until m_Fingers next grows or shrinks, since either can move the
// elements.
Finger* Input::Find(int id) {
    for (Finger& f : m_Fingers)
        if (f.id == id) return &f;
    return nullptr;
}

bool Input::GetKey(Key key) const { return m_KeyHeld[static_cast<int>(key)]; }
bool Input::GetKeyDown(Key key) const { return m_KeyDown[static_cast<int>(key)]; }
bool Input::GetKeyUp(Key key) const { return m_KeyUp[static_cast<int>(key)]; }

std::optional<Key> Input::KeyFromName(std::string_view name) {
    if (name == "back") return Key::Back;
    if (name == "F1") return Key::F1;
    if (name == "`") return Key::BackQuote;
    return std::nullopt;
}

// Takes effect at once. Without a finger test, fingers claimed earlier become visible again; with
// a new one, only fingers still in their Began phase are offered to it.
void Input::SetClaim(Claim claim) {
    m_Claim = std::move(claim);
    if (!m_Claim.finger) m_Claimed.clear();
    ApplyClaim();
}

// A finger is offered to the claim only while it is Began. Once taken, its id stays in m_Claimed
// until the finger leaves m_Fingers, so its moves and its end stay hidden too.
void Input::ApplyClaim() {
    if (m_Claim.finger)
        for (const Finger& f : m_Fingers)
            if (f.phase == TouchPhase::Began && m_Claim.finger(f)) m_Claimed.insert(f.id);
    m_Visible.clear();
    for (const Finger& f : m_Fingers)
        if (!m_Claimed.count(f.id)) m_Visible.push_back(f);
}

// Gives the lowest id not in use: with 0 and 2 taken, it returns 1. Queued presses count as well,
// because they have no Finger until Process runs and two presses in one frame would otherwise
// share an id.
int Input::AllocateId() {
    std::set<int> used;
    for (const Finger& f : m_Fingers) used.insert(f.id);
    for (const Event& e : m_Queue)
        if (e.kind == Kind::Down) used.insert(e.finger);
    if (m_MouseFinger >= 0) used.insert(m_MouseFinger);
    for (const auto& [key, id] : m_TouchIds) used.insert(id);
    int id = 0;
    while (used.count(id)) ++id;
    return id;
}

// Ends everything through the queue, so readers still see a Canceled phase and key-up. Forgetting
// the touch and mouse ids makes later motion or release events of those contacts fall through
// unmatched.
void Input::CancelAll() {
    std::set<int> ids;
    for (const Finger& f : m_Fingers)
        if (f.IsDown()) ids.insert(f.id);
    // A press still waiting in the queue needs its cancel too, or it would go down afterwards and
    // stay down.
    for (const Event& e : m_Queue)
        if (e.kind == Kind::Down) ids.insert(e.finger);
    for (int id : ids) m_Queue.push_back({Kind::Cancel, id, {}});
    m_TouchIds.clear();
    m_MouseFinger = -1;
    m_MousePinch = false;
    // Queued for each key whether held or not; Process ignores a release of a key that is not
    // held.
    for (int k = 0; k < kKeyCount; ++k) m_Queue.push_back({Kind::KeyUp, k, {}});
}

void Input::HandleEvent(const SDL_Event& e) {
    Renderer& r = Renderer::Get();
    // Mouse events come in window points and are scaled to pixels; touch events come as fractions
    // of the window and are multiplied by the screen size.
    auto mousePos = [&r](int x, int y) { return Vector2{x * r.PixelsPerPointX(), y * r.PixelsPerPointY()}; };
    auto touchKey = [](const SDL_TouchFingerEvent& t) {
        return std::int64_t(t.touchId) * 1000003 + std::int64_t(t.fingerId);
    };
    auto touchPos = [](const SDL_TouchFingerEvent& t) {
        return Vector2{t.x * float(Screen::Width()), t.y * float(Screen::Height())};
    };
    switch (e.type) {
        case SDL_FINGERDOWN: {
            int id = AllocateId();
            m_TouchIds[touchKey(e.tfinger)] = id;
            m_Queue.push_back({Kind::Down, id, touchPos(e.tfinger)});
            break;
        }
        case SDL_FINGERMOTION:
            if (auto it = m_TouchIds.find(touchKey(e.tfinger)); it != m_TouchIds.end())
                m_Queue.push_back({Kind::Move, it->second, touchPos(e.tfinger)});
            break;
        case SDL_FINGERUP:
            if (auto it = m_TouchIds.find(touchKey(e.tfinger)); it != m_TouchIds.end()) {
                m_Queue.push_back({Kind::Up, it->second, touchPos(e.tfinger)});
                m_TouchIds.erase(it);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under this id; letting them in would make
            // two fingers of one touch.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            m_Pointer = mousePos(e.button.x, e.button.y);
            // Ctrl is checked only at the press, so the drag remains a pinch until the button is
            // released, even if the key is let go earlier.
            if (SDL_GetModState() & KMOD_CTRL) {
                m_MousePinch = true;
                m_MousePinchLast = mousePos(e.button.x, e.button.y);
            } else if (m_MouseFinger < 0) {
                m_MouseFinger = AllocateId();
                m_Queue.push_back({Kind::Down, m_MouseFinger, mousePos(e.button.x, e.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            m_Pointer = mousePos(e.motion.x, e.motion.y);
            if (m_MousePinch) {
                Vector2 p = mousePos(e.motion.x, e.motion.y);
                // Moving from y 300 to 280 adds 20. The sum builds up over all motion events until
                // Process takes it.
                m_PendingPinch += m_MousePinchLast.y - p.y;  // dragging up spreads
                m_MousePinchLast = p;
            } else if (m_MouseFinger >= 0) {
                m_Queue.push_back({Kind::Move, m_MouseFinger, mousePos(e.motion.x, e.motion.y)});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (m_MousePinch) {
                m_MousePinch = false;
            } else if (m_MouseFinger >= 0) {
                m_Queue.push_back({Kind::Up, m_MouseFinger, mousePos(e.button.x, e.button.y)});
                m_MouseFinger = -1;
            }
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            float steps = float(e.wheel.y);
            // A flipped wheel reports the opposite sign, so it is turned back before scaling.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            m_PendingPinch += steps * WheelPinchStep;
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode sym = e.key.keysym.sym;
            std::optional<Key> key = sym == SDLK_ESCAPE || sym == SDLK_AC_BACK ? std::optional<Key>(Key::Back)
                                     : sym == SDLK_F1                          ? std::optional<Key>(Key::F1)
                                     : sym == SDLK_BACKQUOTE                   ? std::optional<Key>(Key::BackQuote)
                                                                               : std::nullopt;
            // Auto-repeat is dropped here, so holding a key queues one KeyDown.
            if (key && !(e.type == SDL_KEYDOWN && e.key.repeat))
                m_Queue.push_back({e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, static_cast<int>(*key), {}});
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
            break;
        case SDL_APP_WILLENTERBACKGROUND: CancelAll(); break;
        default: break;
    }
    // Reached for each event, as the breaks above leave only the switch.
    r.HandleEvent(e);
}

// Injected fingers share the queue with real ones, so they get the same phases, tap counts and
// claims. The caller picks the id; the pointer moves at once, not when Process runs.
void Input::Inject(int fingerId, TouchPhase phase, Vector2 screenPos) {
    if (!screenPos.IsFinite()) {
        // A point nowhere hits nothing: its press and moves are dropped, and a lift there ends the
        // finger where it last was.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
            m_Queue.push_back({Kind::Cancel, fingerId, {}});
        return;
    }
    if (phase != TouchPhase::Canceled) m_Pointer = screenPos;
    switch (phase) {
        case TouchPhase::Began: m_Queue.push_back({Kind::Down, fingerId, screenPos}); break;
        case TouchPhase::Moved: m_Queue.push_back({Kind::Move, fingerId, screenPos}); break;
        case TouchPhase::Ended: m_Queue.push_back({Kind::Up, fingerId, screenPos}); break;
        case TouchPhase::Canceled: m_Queue.push_back({Kind::Cancel, fingerId, screenPos}); break;
        case TouchPhase::Stationary: break;
    }
}

void Input::InjectBackKey(bool down) { InjectKey(Key::Back, down); }

void Input::InjectKey(Key key, bool down) {
    m_Queue.push_back({down ? Kind::KeyDown : Kind::KeyUp, static_cast<int>(key), {}});
}

void Input::InjectPinch(float delta) { m_PendingPinch += delta; }

void Input::Process() {
    // Fingers that ended last frame were kept so that readers could see the final phase; they go
    // now. Claims are pruned after them, so a reused id does not start out claimed.
    std::erase_if(m_Fingers, [](const Finger& f) { return !f.IsDown(); });
    std::erase_if(m_Claimed, [this](int id) { return Find(id) == nullptr; });
    for (Finger& f : m_Fingers) {
        f.phase = TouchPhase::Stationary;
        f.deltaPosition = {};
    }
    for (int k = 0; k < kKeyCount; ++k) m_KeyDown[k] = m_KeyUp[k] = false;
    m_PinchDelta = m_PendingPinch;
    m_PendingPinch = 0;
    m_ClaimedPinch = 0;

    // A finger that went down or up this frame keeps that phase for the whole frame: its later
    // events wait for the next one (so a quick tap is seen as Began, then Ended).
    std::set<int> settled;
    bool keySettled[kKeyCount] = {};
    std::vector<Event> later;
    const double now = Time::RealTime();
    // The allowed distance grows with the screen: at a height of 1536 it is twice
    // DoubleTapDistance.
    const float tapDistance = DoubleTapDistance * float(Screen::Height()) / 768.0f;
    for (const Event& ev : m_Queue) {
        if (ev.kind == Kind::KeyDown || ev.kind == Kind::KeyUp) {
            const int k = ev.finger;  // a key event's finger is the key
            if (k < 0 || k >= kKeyCount) continue;
            // A down and up queued together give GetKeyDown this frame and GetKeyUp the next, so a
            // fast press is not lost.
            if (keySettled[k]) {
                later.push_back(ev);
                continue;
            }
            if (ev.kind == Kind::KeyDown && !m_KeyHeld[k]) {
                m_KeyHeld[k] = m_KeyDown[k] = keySettled[k] = true;
            } else if (ev.kind == Kind::KeyUp && m_KeyHeld[k]) {
                m_KeyHeld[k] = false;
                m_KeyUp[k] = keySettled[k] = true;
            }
            continue;
        }
        // Once a finger has settled, the rest of its events are put off together, which keeps them
        // in order.
        if (settled.count(ev.finger)) {
            later.push_back(ev);
            continue;
        }
        Finger* f = Find(ev.finger);
        switch (ev.kind) {
            case Kind::Down:
                if (f) {  // already down: a repeated press is only a move
                    // Adds up the moves of one frame: 10 to 14 to 20 gives 10. The old position
                    // must be read before it is overwritten.
                    f->deltaPosition += ev.pos - f->position;
                    f->position = ev.pos;
                    f->phase = TouchPhase::Moved;
                    break;
                }
                {
                    Finger nf;
                    nf.id = ev.finger;
                    nf.position = nf.startPosition = ev.pos;
                    nf.phase = TouchPhase::Began;
                    nf.startTime = now;
                    nf.downOrder = m_NextDownOrder++;
                    // Timed from press to press. A third press soon after and near the second
                    // gives a count of 3, since each press becomes the reference for the next.
                    bool repeat = now - m_LastTapTime <= DoubleTapWindow &&
                                  Vector2::Distance(ev.pos, m_LastTapPos) <= tapDistance;
                    nf.tapCount = repeat ? m_LastTapCount + 1 : 1;
                    m_LastTapTime = now;
                    m_LastTapPos = ev.pos;
                    m_LastTapCount = nf.tapCount;
                    m_Fingers.push_back(nf);
                    settled.insert(ev.finger);
                }
                break;
            case Kind::Move:
                // A move without a finger is ignored, for example one arriving after its cancel.
                if (!f) break;
                f->deltaPosition += ev.pos - f->position;
                f->position = ev.pos;
                f->phase = TouchPhase::Moved;
                break;
            case Kind::Up:
            case Kind::Cancel:
                if (!f) break;
                if (ev.kind == Kind::Up) {
                    f->deltaPosition += ev.pos - f->position;
                    f->position = ev.pos;
                    f->phase = TouchPhase::Ended;
                } else {
                    // A cancel leaves the position alone, as its event may carry none.
                    f->phase = TouchPhase::Canceled;
                }
                settled.insert(ev.finger);
                break;
            default: break;
        }
    }
    m_Queue = std::move(later);
    // The claim is asked only about a nonzero pinch and takes all of it or nothing, judged by
    // where the pointer is.
    if (m_PinchDelta != 0 && m_Claim.pinch && m_Claim.pinch(m_Pointer)) {
        m_ClaimedPinch = m_PinchDelta;
        m_PinchDelta = 0;
    }
    // Must follow the queue, so that fingers that went down this frame can be claimed before
    // others see them.
    ApplyClaim();
}

}  // namespace pc
