/*
 * Plays nothing, but remembers for each voice when its clip started and how long it lasts, and
 * tells from the clock whether it would still sound. Music and effects share Start, Stop and
 * SetVolume, with `AudioEvent::Music` as the id that picks the music voice. Starts, stops and
 * volume changes are also appended to a bounded list of events.
 */
#include "engine/audio/HeadlessAudio.h"

#include "engine/audio/ClipLength.h"
#include "engine/core/Clock.h"

namespace Engine {

HeadlessAudio::Voice& HeadlessAudio::VoiceOf(int player)
{
    if (player == AudioEvent::Music) {
        return _music;
    }
    // Voices are made when first needed. Growing may move them, so a reference from an earlier
    // call must not be kept across this one.
    if (static_cast<std::size_t>(player) >= _voices.size()) {
        _voices.resize(static_cast<std::size_t>(player) + 1);
    }
    return _voices[static_cast<std::size_t>(player)];
}

bool HeadlessAudio::Sounding(const Voice& voice) const
{
    // Nothing marks a voice as finished: a clip that does not loop falls silent once its full
    // length has passed on the clock.
    return voice.Started && (voice.Loop || _clock.Now() - voice.StartedAt < voice.Length);
}

// Kept by file path, so each file is measured only on its first play.
Ticks HeadlessAudio::LengthOf(const AudioClip& clip)
{
    const std::string key = clip.File.string();
    auto found = _lengths.find(key);
    if (found == _lengths.end()) {
        found = _lengths.emplace(key, SecondsToTicks(ClipLength(clip.File))).first;
    }
    return found->second;
}

void HeadlessAudio::Record(AudioEvent event)
{
    event.Time = _clock.Time();
    // At the limit the oldest event makes room for the new one.
    if (_events.size() == MaxEvents) {
        _events.pop_front();
    }
    _events.push_back(std::move(event));
}

void HeadlessAudio::Start(int player, const AudioClip& clip, float volume, bool loop)
{
    // Measured first, so an unreadable file is fatal before the voice or the events change.
    const Ticks length = LengthOf(clip);
    Voice& voice = VoiceOf(player);
    voice = { true, loop, _clock.Now(), length };
    Record({ AudioEvent::Kind::Play, player, std::string(clip.Name), volume, loop, 0.0 });
}

void HeadlessAudio::PlayMusic(const AudioClip& clip, float volume, bool loop)
{
    Start(AudioEvent::Music, clip, volume, loop);
}

void HeadlessAudio::StopMusic()
{
    Stop(AudioEvent::Music);
}

void HeadlessAudio::SetMusicVolume(float volume)
{
    SetVolume(AudioEvent::Music, volume);
}

bool HeadlessAudio::IsMusicPlaying() const
{
    return Sounding(_music);
}

void HeadlessAudio::Play(int player, const AudioClip& clip, float volume, bool loop)
{
    Start(player, clip, volume, loop);
}

void HeadlessAudio::Stop(int player)
{
    VoiceOf(player).Started = false;
    Record({ AudioEvent::Kind::Stop, player, {}, 0.0f, false, 0.0 });
}

void HeadlessAudio::SetVolume(int player, float volume)
{
    Record({ AudioEvent::Kind::Volume, player, {}, volume, false, 0.0 });
}

bool HeadlessAudio::IsPlaying(int player) const
{
    if (player == AudioEvent::Music) {
        return Sounding(_music);
    }
    // Being const, this cannot create a voice as VoiceOf does; a player without one counts as not
    // playing.
    const auto index = static_cast<std::size_t>(player);
    return index < _voices.size() && Sounding(_voices[index]);
}

void HeadlessAudio::StopAll()
{
    _music.Started = false;
    for (Voice& voice : _voices) {
        voice.Started = false;
    }
    Record({ AudioEvent::Kind::StopAll, AudioEvent::Music, {}, 0.0f, false, 0.0 });
}

} // namespace Engine
