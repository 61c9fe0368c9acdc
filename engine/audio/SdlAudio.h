#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>
#include <unordered_map>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Engine {

class World;

// Sound through SDL_mixer: music streamed from its file, effects decoded once and kept
// for the backend's life, one mixer channel per effect player.
class SdlAudio : public AudioBackend {
public:
    // Only Open makes one: holding the object means the device is open.
    class OpenKey {
        friend class SdlAudio;
        OpenKey() = default;
    };

    // Opens the audio device; null, after one warning, when the machine has none.
    static std::unique_ptr<SdlAudio> Open();
    explicit SdlAudio(OpenKey);
    ~SdlAudio() override;

    void PlayMusic(const AudioClip& clip, float volume, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;

    void Play(int player, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int player) override;
    void SetVolume(int player, float volume) override;
    bool IsPlaying(int player) const override;

    void StopAll() override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(Mix_Music* music) const;
    };

    Mix_Chunk& Chunk(const AudioClip& clip);
    Mix_Music& Music(const AudioClip& clip);
    void EnsureChannel(int player);

    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> _chunks;
    std::unordered_map<std::string, std::unique_ptr<Mix_Music, MusicDeleter>> _music;
    int _channels; // mixer channels allocated; only ever grows
};

// Makes the world's Audio system play through the device. Returns false, leaving the
// silent recorder in place, when no device can be opened; the game runs on either.
bool InstallSdlAudio(World& world);
// The same without waiting: the device opens on a thread of its own and takes over at
// the first frame after (AudioDeviceOpener).
void StartInstallingSdlAudio(World& world);

} // namespace Engine
