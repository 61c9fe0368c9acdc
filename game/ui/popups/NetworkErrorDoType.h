#pragma once

namespace UI {

// What the network popup does when it closes.
enum class NetworkErrorDoType : int {
    Save = 0, // ask for a deferred save
    None = 1,
};

} // namespace UI
