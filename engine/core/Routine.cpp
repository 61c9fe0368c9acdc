/*
 * Connects awaiting coroutines to the scheduler: nested routines hand control to each other
 * directly, and the wait types queue the slot kept in the promise.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"

namespace Engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept
{
    auto& promise = self.promise();
    // A root has no continuation, so control returns to whoever resumed it, and its frame stays
    // suspended until it is destroyed.
    if (promise.continuation) {
        promise.scheduler->SetCurrent(promise.slot, promise.continuation);
        return promise.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) noexcept
{
    auto& inner = _handle.promise();
    // The inner routine takes over the outer one's slot, so a wait inside it puts the whole chain
    // to sleep.
    inner.scheduler = outer.promise().scheduler;
    inner.slot = outer.promise().slot;
    inner.continuation = outer;
    inner.scheduler->SetCurrent(inner.slot, _handle);
    return _handle;
}

void Routine::await_resume()
{
    if (_handle && _handle.promise().failure) {
        std::rethrow_exception(_handle.promise().failure);
    }
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const
{
    routine.promise().scheduler->SleepFor(routine.promise().slot, ticks);
}

void WaitForNextFrame::await_suspend(Routine::Handle routine) const
{
    routine.promise().scheduler->SleepUntilNextFrame(routine.promise().slot);
}

void WaitForPhysicsStep::await_suspend(Routine::Handle routine) const
{
    routine.promise().scheduler->SleepUntilPhysicsStep(routine.promise().slot);
}

} // namespace Engine
