#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Time.h"

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Clock;

// What the game asked the sound system to do, in order.
struct AudioEvent {
    enum class Kind { Play, Stop, Volume, StopAll };
    static constexpr int Music = -1; // the player of music events

    Kind Type;
    int Player; // an effect player, or Music (also for StopAll)
    std::string Clip; // Play only
    float Volume; // Play and Volume
    bool Loop; // Play only
    double Time; // game seconds
};

// The silent backend: keeps the state a device would have (a clip plays for its own
// length, read from the file, unless it loops) and records every request.
class HeadlessAudio : public AudioBackend {
public:
    // The log keeps this many latest events, so a long headless run stays small.
    static constexpr std::size_t MaxEvents = 4096;

    explicit HeadlessAudio(const Clock& clock)
        : _clock(clock)
    {
    }

    void PlayMusic(const AudioClip& clip, float volume, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;

    void Play(int player, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int player) override;
    void SetVolume(int player, float volume) override;
    bool IsPlaying(int player) const override;

    void StopAll() override;

    const std::deque<AudioEvent>& GetEvents() const { return _events; }
    void ClearEvents() { _events.clear(); }

private:
    struct Voice {
        bool Started = false;
        bool Loop = false;
        Ticks StartedAt = 0;
        Ticks Length = 0;
    };

    Voice& VoiceOf(int player);
    bool Sounding(const Voice& voice) const;
    void Start(int player, const AudioClip& clip, float volume, bool loop);
    void Record(AudioEvent event);
    Ticks LengthOf(const AudioClip& clip);

    const Clock& _clock;
    Voice _music;
    std::vector<Voice> _voices;
    std::unordered_map<std::string, Ticks> _lengths;
    std::deque<AudioEvent> _events;
};

} // namespace Engine
