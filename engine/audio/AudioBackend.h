#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// A clip as a backend receives it: the resource name the game asked for and the file
// it resolved to.
struct AudioClip {
    std::string_view Name;
    const std::filesystem::path& File;
};

// Where sound goes: a device, or a recorder in headless runs. One music player and any
// number of effect players numbered from 0; volumes are 0..1. The Audio system checks
// ids and clips before they get here.
class AudioBackend {
public:
    AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;
    virtual ~AudioBackend() = default;

    // From the start of the clip, replacing what the music player played.
    virtual void PlayMusic(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsMusicPlaying() const = 0;

    // From the start of the clip, replacing what `player` played.
    virtual void Play(int player, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int player) = 0;
    virtual void SetVolume(int player, float volume) = 0;
    virtual bool IsPlaying(int player) const = 0;

    // The music and every effect player.
    virtual void StopAll() = 0;
};

} // namespace Engine
