#pragma once
#include <cstdint>
#include <type_traits>

namespace pc {

class Collider2D;
class Component;
struct Collision2D;

/// Which of the hooks the engine calls every frame or physics step a component class overrides
/// (itself or a base below Component): the frame hooks and the trigger and collision notices.
/// Decided once, when the class registers; the engine calls a component only for these, since a
/// call that lands in Component's empty hook still costs the walk, the checks and the guard.
struct FrameHooks {
    enum Bit : std::uint16_t {
        Start = 1,
        Update = 2,
        FixedUpdate = 4,
        LateUpdate = 8,
        TriggerEnter = 16,
        TriggerStay = 32,
        TriggerExit = 64,
        CollisionEnter = 128,
        CollisionStay = 256,
        CollisionExit = 512,
        All = 1023
    };
    std::uint16_t bits = All;

    bool Has(Bit b) const { return (bits & b) != 0; }

    /// From the hooks as the class names them (&Cls::Start, &Cls::Update, ..., &Cls::OnTriggerEnter2D,
    /// ...): a member pointer still of Component's own type names Component's empty hook, so it is
    /// not overridden.
    template <class S, class U, class F, class L, class TE, class TS, class TX, class CE, class CS, class CX>
    static constexpr FrameHooks Declared(S, U, F, L, TE, TS, TX, CE, CS, CX) {
        using Own = void (Component::*)();
        using OwnTrigger = void (Component::*)(Collider2D&);
        using OwnCollision = void (Component::*)(const Collision2D&);
        FrameHooks h{0};
        if constexpr (!std::is_same_v<S, Own>) h.bits |= Start;
        if constexpr (!std::is_same_v<U, Own>) h.bits |= Update;
        if constexpr (!std::is_same_v<F, Own>) h.bits |= FixedUpdate;
        if constexpr (!std::is_same_v<L, Own>) h.bits |= LateUpdate;
        if constexpr (!std::is_same_v<TE, OwnTrigger>) h.bits |= TriggerEnter;
        if constexpr (!std::is_same_v<TS, OwnTrigger>) h.bits |= TriggerStay;
        if constexpr (!std::is_same_v<TX, OwnTrigger>) h.bits |= TriggerExit;
        if constexpr (!std::is_same_v<CE, OwnCollision>) h.bits |= CollisionEnter;
        if constexpr (!std::is_same_v<CS, OwnCollision>) h.bits |= CollisionStay;
        if constexpr (!std::is_same_v<CX, OwnCollision>) h.bits |= CollisionExit;
        return h;
    }
};

}  // namespace pc
