#pragma once
#include <cstdint>
#include <type_traits>

namespace pc {

class Component;

/// Which of the frame hooks a component class overrides (itself or a base below Component).
/// Decided once, when the class registers; the world calls a component only for these, since a
/// call that lands in Component's empty hook still costs the walk, the checks and the guard.
struct FrameHooks {
    enum Bit : std::uint8_t { Start = 1, Update = 2, FixedUpdate = 4, LateUpdate = 8, All = 15 };
    std::uint8_t bits = All;

    bool Has(Bit b) const { return (bits & b) != 0; }

    /// From the hooks as the class names them (&Cls::Start, &Cls::Update, ...): a member pointer
    /// still of type void (Component::*)() names Component's own hook, so it is not overridden.
    template <class S, class U, class F, class L>
    static constexpr FrameHooks Declared(S, U, F, L) {
        using Own = void (Component::*)();
        FrameHooks h{0};
        if constexpr (!std::is_same_v<S, Own>) h.bits |= Start;
        if constexpr (!std::is_same_v<U, Own>) h.bits |= Update;
        if constexpr (!std::is_same_v<F, Own>) h.bits |= FixedUpdate;
        if constexpr (!std::is_same_v<L, Own>) h.bits |= LateUpdate;
        return h;
    }
};

}  // namespace pc
