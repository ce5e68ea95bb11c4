#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/input/Finger.h"

union SDL_Event;

namespace pc {

/// F1 and the back-quote key open the debug console on a desktop.
enum class Key { Back, F1, BackQuote };

/// Fingers and keys, read once a frame (Phase::Input) from the SDL events the main loop passes to
/// HandleEvent, or from the injection calls of the headless runner. Real fingers come from SDL
/// touch events; the left mouse button is a finger too, and mouse events that SDL made up from
/// touches are ignored. A finger stays Began (and Ended) for one whole frame even when it went
/// down and up between two frames. Escape and the Android back key are Key::Back. The mouse wheel
/// and a Ctrl+drag give pinch steps. An overlay above the game (the debug console) may take the
/// fingers that land on it and the wheel over it before anything else reads the frame.
class Input {
public:
    static Input& Get();

    /// Every SDL event of the frame goes here (window events are passed on to the renderer).
    void HandleEvent(const SDL_Event& e);

    // Injection (scenario runner, tests); applied at the next Phase::Input like real events.
    /// Began puts a finger down, Moved moves it, Ended lifts it, Canceled drops it, Stationary
    /// does nothing.
    void Inject(int fingerId, TouchPhase phase, Vector2 screenPos);
    void InjectBackKey(bool down);
    void InjectKey(Key key, bool down);
    /// "back", "F1" or "`" (the names scenario scripts use).
    static std::optional<Key> KeyFromName(std::string_view name);
    /// A pinch step in screen pixels (positive: fingers apart).
    void InjectPinch(float delta);

    /// Fingers of this frame in the order they went down, including those that ended this frame;
    /// fingers an overlay took are left out.
    const std::vector<Finger>& Fingers() const { return m_Visible; }
    int TouchCount() const { return int(m_Visible.size()); }
    /// Every finger, those an overlay took included.
    const std::vector<Finger>& AllFingers() const { return m_Fingers; }
    const Finger* GetFinger(int id) const;
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    /// Pinch steps of this frame from the wheel, Ctrl+drag and injection (not two fingers; see Gestures).
    float PinchDelta() const { return m_PinchDelta; }
    /// Where the mouse (or the last injected finger) was last seen, in screen pixels.
    Vector2 PointerPosition() const { return m_Pointer; }

    /// What an overlay takes: a finger that goes down where it says (the finger stays its own until
    /// lifted), the pinch steps of a frame while the pointer is where it says.
    struct Claim {
        std::function<bool(const Finger&)> finger;
        std::function<bool(Vector2 pointer)> pinch;
    };
    /// One overlay at a time; an empty Claim gives everything back to the game.
    void SetClaim(Claim claim);
    /// Pinch steps of this frame the overlay took (the wheel over the console).
    float ClaimedPinch() const { return m_ClaimedPinch; }

    /// Seconds and pixels (at 768 lines; scaled to the screen) within which a tap counts as a
    /// repeat of the previous one.
    static constexpr double DoubleTapWindow = 0.3;
    static constexpr float DoubleTapDistance = 40;
    /// Pinch pixels per wheel notch.
    static constexpr float WheelPinchStep = 40;

    /// Applies the events of the frame (the Phase::Input system).
    void Process();
    /// Drops every finger, key and queued event.
    void Reset();

private:
    Input();
    enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp };
    struct Event {
        Kind kind;
        int finger;
        Vector2 pos;
    };
    int AllocateId();
    Finger* Find(int id);
    void CancelAll();
    void ApplyClaim();
    static constexpr int kKeyCount = 3;

    std::vector<Event> m_Queue;
    std::vector<Finger> m_Fingers;
    std::map<std::int64_t, int> m_TouchIds;  // SDL (touch device, finger) -> our finger id
    int m_MouseFinger = -1;
    bool m_MousePinch = false;
    Vector2 m_MousePinchLast;
    bool m_KeyHeld[kKeyCount] = {};
    bool m_KeyDown[kKeyCount] = {};
    bool m_KeyUp[kKeyCount] = {};
    Claim m_Claim;
    std::set<int> m_Claimed;
    std::vector<Finger> m_Visible;
    float m_ClaimedPinch = 0;
    float m_PinchDelta = 0;
    Vector2 m_Pointer;
    float m_PendingPinch = 0;
    long long m_NextDownOrder = 1;
    double m_LastTapTime = -1e9;
    Vector2 m_LastTapPos;
    int m_LastTapCount = 0;
};

}  // namespace pc
