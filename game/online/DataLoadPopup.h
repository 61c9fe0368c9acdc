#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace Services {

// The behaviour of the popup "DataLoadPopup", added to it when it is first fetched:
// offers cloud data found while a guest plays in the lobby. "ButtonQuit" closes it and
// the guest plays on; "ButtonKeep" takes the cloud data: once the bytes are known to
// decode, the guest file is kept aside as a dated backup, nothing more is saved in
// this run, and the app restarts, to read the cloud data at the next start.
class DataLoadPopup : public Engine::Component {
public:
    static constexpr int UnreadableTextId = 6026;

    // The popup of `world`, with this behaviour added on first use.
    static DataLoadPopup& Of(Engine::World& world);

    // Shows the popup for these bytes.
    void Offer(std::vector<std::uint8_t> cloudBytes);
    void Keep();

    void Awake() override;

private:
    void Close();

    std::vector<std::uint8_t> _cloudBytes;
};

} // namespace Services
