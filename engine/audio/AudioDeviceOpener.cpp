/*
 * Runs `open` on another thread and polls its future in OnInput without blocking, so the backend
 * is swapped on the thread that calls OnInput.
 */
#include "engine/audio/AudioDeviceOpener.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"

#include <chrono>

namespace Engine {

AudioDeviceOpener::~AudioDeviceOpener()
{
    if (_opening.valid()) {
        _opening.wait();
    }
}

void AudioDeviceOpener::Start(Open open)
{
    if (_opening.valid()) {
        return;
    }
    _opening = std::async(std::launch::async, std::move(open));
}

void AudioDeviceOpener::OnInput()
{
    if (!_opening.valid() || _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    // get() leaves the future invalid, so later frames return early and Start accepts a new
    // opening.
    if (std::unique_ptr<AudioBackend> device = _opening.get()) {
        GetWorld().GetSystem<Audio>().SetBackend(std::move(device));
    }
}

} // namespace Engine
