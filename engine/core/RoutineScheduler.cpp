/*
 * Drives coroutines through reusable slots. Start fills a slot and runs the routine to its first
 * wait; the awaitables then queue the slot in _timed, _nextFrame or _nextPhysics, and the two
 * ResumeAfter methods run due entries through Resume. Stopping a routine leaves its queue entry
 * behind: the entry carries the slot's sleep number, and IsCurrent rejects it once that no longer
 * matches. Finish frees the slot, and the new generation set by the next Start makes old handles
 * fail.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/Component.h"

namespace Engine {

RoutineScheduler::~RoutineScheduler()
{
    for (auto& slot : _slots) {
        if (slot.root) {
            slot.root.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine)
{
    Routine::Handle root = routine.Release();
    if (!root) {
        return {};
    }
    std::uint32_t index;
    if (_free.empty()) {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    } else {
        index = _free.back();
        _free.pop_back();
    }
    Slot& slot = _slots[index];
    // Zero marks an empty handle, so the counter skips it when it wraps.
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    slot.root = root;
    slot.current = root;
    slot.owner = owner;
    slot.stopRequested = false;
    root.promise().scheduler = this;
    root.promise().slot = index;
    ++_running;

    const RoutineHandle handle { index, slot.generation };
    if (owner) {
        owner->_routines.push_back(handle);
    }
    // The routine may end in this first run, so the handle is checked afterwards. An exception it
    // throws there leaves through Start.
    Resume(index, _clock.Now());
    return IsRunning(handle) ? handle : RoutineHandle {};
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
    return handle.slot < _slots.size() && _slots[handle.slot].root
        && _slots[handle.slot].generation == handle.generation;
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    if (!IsRunning(handle)) {
        return;
    }
    if (handle.slot == _active) {
        // A routine cannot free its own frame while it runs: finish it once it suspends.
        _slots[handle.slot].stopRequested = true;
        return;
    }
    Finish(handle.slot);
}

void RoutineScheduler::Resume(std::uint32_t index, Ticks wakeTime)
{
    // Set before resuming because SleepFor counts from it: a wait due at tick 100 but run at 103,
    // followed by a wait of 50 ticks, wakes at 150.
    _slots[index].lastWake = wakeTime;
    // Saved because a routine can start another one, which nests a second Resume inside this one.
    const std::uint32_t previous = _active;
    _active = index;
    _slots[index].current.resume();
    _active = previous;

    // Looked up only now, since the resumed code may start routines and grow _slots, which moves
    // its elements.
    Slot& slot = _slots[index];
    if (slot.root.done() || slot.stopRequested) {
        // Copied out before Finish destroys the promise that holds it.
        std::exception_ptr failure = slot.root.promise().failure;
        Finish(index);
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

void RoutineScheduler::Finish(std::uint32_t index)
{
    Slot& slot = _slots[index];
    const RoutineHandle handle { index, slot.generation };
    slot.root.destroy();
    slot.root = {};
    slot.current = {};
    // Entries still queued for this slot now mismatch. Start doesn't reset the count, so they
    // don't wake the slot's next routine.
    ++slot.sleep;
    if (slot.owner) {
        auto& owned = slot.owner->_routines;
        for (std::size_t i = 0; i < owned.size(); ++i) {
            if (owned[i] == handle) {
                // Filling the gap with the last handle avoids shifting, so the owner's list keeps
                // no order.
                owned[i] = owned.back();
                owned.pop_back();
                break;
            }
        }
        slot.owner = nullptr;
    }
    _free.push_back(index);
    --_running;
}

void RoutineScheduler::SetCurrent(std::uint32_t index, std::coroutine_handle<> current)
{
    _slots[index].current = current;
}

void RoutineScheduler::SleepFor(std::uint32_t index, Ticks ticks)
{
    Slot& slot = _slots[index];
    const Ticks wake = slot.lastWake + ticks;
    auto bucket = _timed.find(wake);
    if (bucket == _timed.end()) {
        if (_spareBuckets.empty()) {
            bucket = _timed.try_emplace(wake).first;
        } else {
            TimedBuckets::node_type spare = std::move(_spareBuckets.back());
            _spareBuckets.pop_back();
            // A node taken out of the map can be given a new key and put back without allocating.
            spare.key() = wake;
            bucket = _timed.insert(std::move(spare)).position;
        }
    }
    bucket->second.push_back({ index, ++slot.sleep, _clock.FrameCount() });
}

void RoutineScheduler::SleepUntilNextFrame(std::uint32_t index)
{
    _nextFrame.push_back({ index, ++_slots[index].sleep, _clock.FrameCount() });
}

void RoutineScheduler::SleepUntilPhysicsStep(std::uint32_t index)
{
    _nextPhysics.push_back({ index, ++_slots[index].sleep, _clock.FrameCount() });
}

bool RoutineScheduler::IsCurrent(std::uint32_t index, std::uint32_t sleep) const
{
    return _slots[index].root && _slots[index].sleep == sleep;
}

void RoutineScheduler::ResumeAfterPhysicsStep()
{
    // Routines that ask for the next step while resuming here wait for the next one.
    _resuming.swap(_nextPhysics);
    for (const Queued& q : _resuming) {
        if (IsCurrent(q.slot, q.sleep)) {
            Resume(q.slot, _clock.Now());
        }
    }
    _resuming.clear();
}

void RoutineScheduler::ResumeAfterUpdate()
{
    const Ticks now = _clock.Now();
    const std::int64_t frame = _clock.FrameCount();

    // Timed waits first, earliest wake first. A wait made during this frame (a zero
    // wait, or one started in Update) is held back to the next frame; in a bucket such
    // sleepers come after every older one, so the bucket's tail is kept as it is.
    for (auto it = _timed.begin(); it != _timed.end() && it->first <= now;) {
        const Ticks at = it->first;
        std::size_t i = 0;
        // Indexed: resuming may append to this very bucket.
        for (; i < it->second.size(); ++i) {
            // Copied, because an append during Resume can reallocate the vector.
            const Sleeper sleeper = it->second[i];
            // In frame 7, entries stamped 6 run, and the first one stamped 7 ends the scan.
            if (sleeper.frame >= frame) {
                break;
            }
            if (IsCurrent(sleeper.slot, sleeper.sleep)) {
                Resume(sleeper.slot, at);
            }
        }
        auto& bucket = it->second;
        if (i < bucket.size()) {
            bucket.erase(bucket.begin(), bucket.begin() + static_cast<std::ptrdiff_t>(i));
            ++it;
            continue;
        }
        bucket.clear();
        // The iterator steps on before extract removes the node, so the loop can continue from it.
        _spareBuckets.push_back(_timed.extract(it++));
    }

    _resuming.swap(_nextFrame);
    for (const Queued& q : _resuming) {
        if (!IsCurrent(q.slot, q.sleep)) {
            continue;
        }
        if (q.frame >= frame) {
            // A wait made earlier in this same frame goes back in the queue, still stamped with
            // this frame, and runs in the next one.
            _nextFrame.push_back(q);
            continue;
        }
        Resume(q.slot, now);
    }
    _resuming.clear();
}

} // namespace Engine
