#pragma once

#include "TestClips.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/TempDir.h"

#include <memory>

namespace Testing {

// A world whose only data root is a temporary folder holding a few generated clips.
class AudioWorld {
public:
    AudioWorld()
    {
        Testing::WriteFile(_data.Path() / "audio/beep.wav", Testing::MakeWav({ .seconds = 0.5 }));
        Testing::WriteFile(_data.Path() / "audio/long.wav", Testing::MakeWav({ .seconds = 2.0 }));
        Engine::WorldSettings settings;
        settings.userDataDir = _user.Path();
        settings.dataRoots = { _data.Path() };
        world = std::make_unique<Engine::World>(std::move(settings));
        world->GetScenes().Register(0, "audio", [](Engine::World&, Engine::Scene&) {});
        world->GetScenes().LoadScene(0);
        world->FlushPending();
    }

    Engine::Audio& Audio() { return world->GetSystem<Engine::Audio>(); }

    void RunFor(double seconds)
    {
        const Engine::Ticks end = world->GetClock().Now() + Engine::SecondsToTicks(seconds);
        while (world->GetClock().Now() < end) {
            world->Frame(Engine::Clock::HeadlessFrame);
        }
    }

private:
    Testing::TempDir _data;
    Testing::TempDir _user;

public:
    // Declared after the folders, so the world goes before its files do.
    std::unique_ptr<Engine::World> world;
};

} // namespace Testing
