#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/input/Finger.h"

union SDL_Event;

namespace pc {

enum class Key { Back };

/// Fingers and keys, read once a frame (Phase::Input) from the SDL events the main loop passes to
/// HandleEvent, or from the injection calls of the headless runner. Real fingers come from SDL
/// touch events; the left mouse button is a finger too, and mouse events that SDL made up from
/// touches are ignored. A finger stays Began (and Ended) for one whole frame even when it went
/// down and up between two frames. Escape and the Android back key are Key::Back. The mouse wheel
/// and a Ctrl+drag give pinch steps.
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
    /// A pinch step in screen pixels (positive: fingers apart).
    void InjectPinch(float delta);

    /// Fingers of this frame in the order they went down, including those that ended this frame.
    const std::vector<Finger>& Fingers() const { return m_Fingers; }
    int TouchCount() const { return int(m_Fingers.size()); }
    const Finger* GetFinger(int id) const;
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    /// Pinch steps of this frame from the wheel, Ctrl+drag and injection (not two fingers; see Gestures).
    float PinchDelta() const { return m_PinchDelta; }
    /// Where the mouse (or the last injected finger) was last seen, in screen pixels.
    Vector2 PointerPosition() const { return m_Pointer; }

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

    std::vector<Event> m_Queue;
    std::vector<Finger> m_Fingers;
    std::map<std::int64_t, int> m_TouchIds;  // SDL (touch device, finger) -> our finger id
    int m_MouseFinger = -1;
    bool m_MousePinch = false;
    Vector2 m_MousePinchLast;
    bool m_BackHeld = false;
    bool m_BackDown = false;
    bool m_BackUp = false;
    float m_PinchDelta = 0;
    Vector2 m_Pointer;
    float m_PendingPinch = 0;
    long long m_NextDownOrder = 1;
    double m_LastTapTime = -1e9;
    Vector2 m_LastTapPos;
    int m_LastTapCount = 0;
};

}  // namespace pc
