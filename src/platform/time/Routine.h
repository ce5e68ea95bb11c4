#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/scene/ObjectId.h"

namespace pc {

/// What a suspended routine waits for; the scheduler checks it once per frame.
struct RoutineWait {
    enum class Kind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Condition, Routine };
    Kind kind = Kind::None;
    double until = 0;
    long long frame = 0;
    std::function<bool()> condition;
    std::uint64_t routine = 0;
};

/// A C++20 coroutine hosted by a component:
///   Routine Fly() { co_await WaitForSeconds(2); ... }
///   StartRoutine(Fly());
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        ObjectId host;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (m_Handle) m_Handle.destroy();
            m_Handle = std::exchange(o.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    Handle Release() { return std::exchange(m_Handle, {}); }
    explicit operator bool() const { return static_cast<bool>(m_Handle); }

private:
    Handle m_Handle;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits for game seconds (frozen while the time scale is 0).
detail::WaitAwaiter WaitForSeconds(double seconds);
/// Waits for seconds of real time, whatever the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(double seconds);
/// Resumes in the next frame's routine pass.
detail::WaitAwaiter NextFrame();
/// Resumes after this frame has been drawn.
detail::WaitAwaiter WaitForEndOfFrame();
/// Resumes in the first routine pass in which the condition holds. Build the lambda into a named
/// local first (`auto ready = [..] {..}; co_await WaitUntil(ready);`): GCC 12 destroys the
/// captures of a lambda written inside a co_await expression twice.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
namespace detail {
struct RoutineAwaiter {
    Routine other;
    bool await_ready() const noexcept { return !other; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Runs another routine on the same host and resumes when it has finished.
inline detail::RoutineAwaiter WaitRoutine(Routine other) { return {std::move(other)}; }
/// Waits for anything with IsDone() (a download request).
template <class R>
detail::WaitAwaiter WaitDone(std::shared_ptr<R> request) {
    return WaitUntil([request] { return !request || request->IsDone(); });
}

}  // namespace pc
