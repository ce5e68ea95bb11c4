#pragma once
#include <vector>

#include "platform/input/CallbackList.h"
#include "platform/input/Finger.h"

namespace pc {

struct FingerDownEvent {
    int fingerId = 0;
    /// Screen pixels, top-left origin.
    Vector2 position;
};

struct PinchEvent {
    /// Change of the distance between the two fingers in screen pixels (positive: apart).
    float delta = 0;
    /// Midpoint of the two fingers; for the wheel, Ctrl+drag and injected steps the pointer position.
    Vector2 centre;
};

/// Finger-down and pinch-move events and the list of fingers down, worked out once a frame right
/// after Input. A pinch comes from two fingers moving apart or together (the first two down), the
/// mouse wheel, Ctrl+drag, or an injected step.
class Gestures {
public:
    static Gestures& Get();

    /// Listeners bound to an owner are skipped while it is disabled and dropped once it is gone.
    int AddFingerDownListener(CallbackList<const FingerDownEvent&>::Fn fn, const Object* owner = nullptr);
    void RemoveFingerDownListener(int id);
    int AddPinchListener(CallbackList<const PinchEvent&>::Fn fn, const Object* owner = nullptr);
    void RemovePinchListener(int id);

    /// Fingers touching the screen now, in the order they went down (the last is the most recent).
    std::vector<Finger> FingersDown() const;
    /// The pinch of this frame (0 when none).
    float PinchDelta() const { return m_Pinch; }

    /// The Phase::Input system.
    void Process();
    /// Drops every listener and the pinch in progress (tests).
    void Reset();

private:
    Gestures();
    CallbackList<const FingerDownEvent&> m_FingerDown;
    CallbackList<const PinchEvent&> m_PinchMove;
    int m_PinchA = -1;
    int m_PinchB = -1;
    float m_PinchDistance = 0;
    float m_Pinch = 0;
};

}  // namespace pc
