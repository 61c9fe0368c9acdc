#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/System.h"

#include <functional>
#include <future>
#include <memory>

namespace Engine {

class World;

// Opens a sound device on a thread of its own, so that a start does not wait for it
// (opening one takes about a tenth of a second), and hands it to the world's Audio at
// the first frame after it is open. Until then, and for good when none can be opened,
// the silent recorder plays; music playing on it moves over. Reached as
// World::GetSystem<AudioDeviceOpener>().
class AudioDeviceOpener : public System {
public:
    // Null from `open`: no device, the recorder stays.
    using Open = std::function<std::unique_ptr<AudioBackend>()>;

    explicit AudioDeviceOpener(World& world)
        : System(world)
    {
    }
    // Waits for an opening still under way; the device it made closes with it.
    ~AudioDeviceOpener() override;

    // One opening at a time: a second start while one is under way is ignored.
    void Start(Open open);
    bool IsOpening() const { return _opening.valid(); }

    void OnInput() override;

private:
    std::future<std::unique_ptr<AudioBackend>> _opening;
};

} // namespace Engine
