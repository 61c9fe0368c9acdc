#pragma once

#include "engine/core/Time.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

class RoutineScheduler;

// The return type of a timed routine: a C++20 coroutine started on a component with
// `Component::StartRoutine`. Inside, `co_await Wait(seconds)`, `co_await NextFrame()`,
// `co_await NextPhysicsStep()`, or `co_await` another Routine to run it to its end.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() const noexcept { }
    };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        std::uint32_t slot = 0;
        std::coroutine_handle<> continuation;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept { }
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept
        : _handle(std::exchange(other._handle, {}))
    {
    }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Awaiting a routine runs it inside the awaiting one; the outer one resumes
    // when the inner one ends.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume();

    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle)
        : _handle(handle)
    {
    }
    void Reset()
    {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }

    Handle _handle;
};

// Waits a number of game seconds, counted from the routine's previous wake time, so
// chained waits never drift. Objects of this type are cached by `TimePool`.
struct WaitForSeconds {
    Ticks ticks = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept { }
};

// Resumes after the next frame's updates.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept { }
};

// Resumes right after the next physics step (its triggers included).
struct WaitForPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept { }
};

inline WaitForNextFrame NextFrame()
{
    return {};
}

// Identifies a started routine; stale handles (of ended routines) are harmless.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace Engine
