/*
 * The handlers just set an atomic flag and reading clears it, so several signals between two reads
 * count as one.
 */
#include "engine/platform/QuitSignal.h"

#include <atomic>
#include <csignal>

namespace Engine {

namespace {

std::atomic<bool> quitSignal = false;

void OnQuitSignal(int)
{
    quitSignal.store(true);
}

} // namespace

void InstallQuitSignals()
{
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGINT, OnQuitSignal);
}

bool TakeQuitSignal()
{
    return quitSignal.exchange(false);
}

} // namespace Engine
