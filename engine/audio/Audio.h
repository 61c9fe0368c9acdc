#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/System.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

// The world's sound: clips by resource path ("audio/bgm_lobby.ogg"), one music player
// and effect players made on demand and kept. Reached as World::GetSystem<Audio>().
//
// It starts on the headless recorder (HeadlessAudio), so tests and headless runs
// behave as with a device, only silent; a windowed game installs the device backend
// once it is open (StartInstallingSdlAudio). A clip path that no data root holds is fatal, on every
// backend alike.
//
// Music volume changes over time (fades, crossfades) are the game's to drive, e.g. by
// a tween onto SetMusicVolume.
class Audio : public System {
public:
    explicit Audio(World& world);
    ~Audio() override;

    // The previous backend is closed (and falls silent); players and volumes carry over,
    // and music it was playing starts again from the top on the new one.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& GetBackend() { return *_backend; }

    void PlayMusic(std::string_view clip, float volume, bool loop = true);
    void StopMusic();
    void SetMusicVolume(float volume);
    float GetMusicVolume() const { return _musicVolume; }
    bool IsMusicPlaying() const { return _backend->IsMusicPlaying(); }
    // The clip last given to the music player; empty before any.
    const std::string& GetMusicClip() const { return _musicClip; }

    // A new effect player at `volume`; returns its id.
    int AddPlayer(float volume = 1.0f);
    int GetPlayerCount() const { return static_cast<int>(_players.size()); }
    void Play(int player, std::string_view clip, float volume, bool loop = false);
    void Stop(int player);
    void SetVolume(int player, float volume);
    float GetVolume(int player) const;
    bool IsPlaying(int player) const;
    // Plays once on the first idle player, or on a new one when all are busy; returns
    // the player used.
    int PlayOneShot(std::string_view clip, float volume);

    void StopAll();

private:
    struct Player {
        float Volume;
    };

    const std::filesystem::path& Resolve(std::string_view clip);
    const Player& At(int player) const;

    std::unique_ptr<AudioBackend> _backend;
    std::unordered_map<std::string, std::filesystem::path> _files;
    std::vector<Player> _players;
    float _musicVolume = 1.0f;
    std::string _musicClip;
    bool _musicLoops = true;
};

} // namespace Engine
