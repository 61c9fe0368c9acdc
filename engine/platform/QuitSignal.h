#pragma once

namespace Engine {

// SIGTERM and SIGINT become a quit request that the next frame's input picks up,
// instead of ending the process on the spot (so a quit can wait for the save).
void InstallQuitSignals();
// Whether a quit signal came since the last call.
bool TakeQuitSignal();

} // namespace Engine
