/*
 * Turns the fingers and pinch amount Input has settled for the frame into finger-down and pinch
 * events. Process runs after Input's own system, compares the first two fingers down with the pair
 * it remembered, and calls the listeners. That remembered pair and its distance carry a pinch from
 * one frame to the next.
 */
#include "platform/input/Gestures.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

namespace pc {

Gestures& Gestures::Get() {
    static Gestures* gestures = new Gestures();
    return *gestures;
}

Gestures::Gestures() {
    Input::Get();  // gestures are made of its fingers
    Engine::Get().AddSystem(Phase::Input, "gestures", [this] { Process(); });
    Engine::Get().AddTestReset([this] { Reset(); });
}

int Gestures::AddFingerDownListener(CallbackList<const FingerDownEvent&>::Fn fn, const Object* owner) {
    return m_FingerDown.Add(std::move(fn), owner);
}
void Gestures::RemoveFingerDownListener(int id) { m_FingerDown.Remove(id); }
int Gestures::AddPinchListener(CallbackList<const PinchEvent&>::Fn fn, const Object* owner) {
    return m_PinchMove.Add(std::move(fn), owner);
}
void Gestures::RemovePinchListener(int id) { m_PinchMove.Remove(id); }

std::vector<Finger> Gestures::FingersDown() const {
    std::vector<Finger> out;
    for (const Finger& f : Input::Get().Fingers())
        if (f.IsDown()) out.push_back(f);
    return out;
}

void Gestures::Reset() {
    m_FingerDown.Clear();
    m_PinchMove.Clear();
    m_PinchA = m_PinchB = -1;
    m_PinchDistance = 0;
    m_Pinch = 0;
}

void Gestures::Process() {
    const Input& input = Input::Get();
    for (const Finger& f : input.Fingers())
        if (f.phase == TouchPhase::Began)
            m_FingerDown.Invoke("finger-down listener", FingerDownEvent{f.id, f.position});

    m_Pinch = 0;
    Vector2 centre;
    std::vector<Finger> down = FingersDown();
    if (down.size() >= 2) {
        const Finger& a = down[0];
        const Finger& b = down[1];
        float distance = Vector2::Distance(a.position, b.position);
        centre = (a.position + b.position) * 0.5f;
        // Only the same pair as last frame yields a change: 200 pixels growing to 230 gives 30. A
        // new pair just records its distance, so swapping a finger causes no jump.
        if (a.id == m_PinchA && b.id == m_PinchB) m_Pinch = distance - m_PinchDistance;
        m_PinchA = a.id;
        m_PinchB = b.id;
        m_PinchDistance = distance;
    } else {
        m_PinchA = m_PinchB = -1;
    }
    // Adds to the two-finger change instead of replacing it; the pointer is the centre only when
    // no pair supplies one.
    if (input.PinchDelta() != 0) {
        m_Pinch += input.PinchDelta();
        if (down.size() < 2) centre = input.PointerPosition();
    }
    if (m_Pinch != 0) m_PinchMove.Invoke("pinch listener", PinchEvent{m_Pinch, centre});
}

}  // namespace pc
