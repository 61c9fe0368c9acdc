/*
 * Plays sound through SDL_mixer, with effects as decoded chunks on mixer channels and music as a
 * single stream beside them. A clip is loaded on first use, cached under its file path and reused
 * until the destructor frees it. An effect player's number is used directly as its channel number,
 * so the channel pool grows before a higher number is played or given a volume. The mixer must
 * already be open when the constructor runs, because it asks for the current channel count.
 */
#include "engine/audio/SdlAudio.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDeviceOpener.h"
#include "engine/core/Fatal.h"
#include "engine/core/World.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <cmath>

namespace Engine {

namespace {

int MixerVolume(float volume)
{
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and 1.0 becomes 128.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

void SdlAudio::MusicDeleter::operator()(Mix_Music* music) const
{
    Mix_FreeMusic(music);
}

std::unique_ptr<SdlAudio> SdlAudio::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("no sound: cannot start SDL audio ({})", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        spdlog::warn("no sound: cannot open the audio device ({})", Mix_GetError());
        // The subsystem did start, and SDL counts its starts, so this one is given back before
        // leaving without an object whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Ogg support may be built in without the flag; loading reports a real lack.
    Mix_Init(MIX_INIT_OGG);
    return std::make_unique<SdlAudio>(OpenKey {});
}

// The argument -1 asks for the channel count without changing it, so EnsureChannel compares
// against what the mixer really has.
SdlAudio::SdlAudio(OpenKey)
    : _channels(Mix_AllocateChannels(-1))
{
}

SdlAudio::~SdlAudio()
{
    // Playback stops first, then the caches are emptied by hand while the mixer is still open.
    // Left to the members' own destruction, the chunks and music would be freed after
    // Mix_CloseAudio.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    _chunks.clear();
    _music.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk& SdlAudio::Chunk(const AudioClip& clip)
{
    const std::string key = clip.File.string();
    auto found = _chunks.find(key);
    if (found == _chunks.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
        if (!chunk) {
            Fatal("cannot load audio clip '{}' ({})", clip.Name, Mix_GetError());
        }
        found = _chunks.emplace(key, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk)).first;
    }
    // The map owns the chunk through a pointer, so this reference survives later insertions and
    // rehashing.
    return *found->second;
}

Mix_Music& SdlAudio::Music(const AudioClip& clip)
{
    const std::string key = clip.File.string();
    auto found = _music.find(key);
    if (found == _music.end()) {
        Mix_Music* music = Mix_LoadMUS(key.c_str());
        if (!music) {
            Fatal("cannot load music clip '{}' ({})", clip.Name, Mix_GetError());
        }
        found = _music.emplace(key, std::unique_ptr<Mix_Music, MusicDeleter>(music)).first;
    }
    return *found->second;
}

void SdlAudio::EnsureChannel(int player)
{
    if (player >= _channels) {
        // Channels count from 0, so player 10 needs 11 of them.
        _channels = Mix_AllocateChannels(player + 1);
    }
}

void SdlAudio::PlayMusic(const AudioClip& clip, float volume, bool loop)
{
    Mix_Music& music = Music(clip);
    Mix_HaltMusic();
    Mix_VolumeMusic(MixerVolume(volume));
    // A loop count of -1 repeats without end, and 0 plays once. A failure here only warns, whereas
    // a file that cannot be loaded is fatal.
    if (Mix_PlayMusic(&music, loop ? -1 : 0) != 0) {
        spdlog::warn("cannot play music '{}' ({})", clip.Name, Mix_GetError());
    }
}

void SdlAudio::StopMusic()
{
    Mix_HaltMusic();
}

void SdlAudio::SetMusicVolume(float volume)
{
    Mix_VolumeMusic(MixerVolume(volume));
}

bool SdlAudio::IsMusicPlaying() const
{
    return Mix_PlayingMusic() != 0;
}

void SdlAudio::Play(int player, const AudioClip& clip, float volume, bool loop)
{
    Mix_Chunk& chunk = Chunk(clip);
    EnsureChannel(player);
    // The old sound is cut before the volume changes, so its tail is not heard at the new clip's
    // volume.
    Mix_HaltChannel(player);
    Mix_Volume(player, MixerVolume(volume));
    if (Mix_PlayChannel(player, &chunk, loop ? -1 : 0) < 0) {
        spdlog::warn("cannot play audio clip '{}' ({})", clip.Name, Mix_GetError());
    }
}

void SdlAudio::Stop(int player)
{
    // A player past the allocated channels has never played, so there is nothing to halt. Player
    // numbers must not be negative, since the mixer takes -1 as all channels.
    if (player < _channels) {
        Mix_HaltChannel(player);
    }
}

void SdlAudio::SetVolume(int player, float volume)
{
    EnsureChannel(player);
    Mix_Volume(player, MixerVolume(volume));
}

bool SdlAudio::IsPlaying(int player) const
{
    return player < _channels && Mix_Playing(player) != 0;
}

void SdlAudio::StopAll()
{
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

bool InstallSdlAudio(World& world)
{
    std::unique_ptr<SdlAudio> device = SdlAudio::Open();
    if (!device) {
        return false;
    }
    world.GetSystem<Audio>().SetBackend(std::move(device));
    return true;
}

void StartInstallingSdlAudio(World& world)
{
    // The lambda names its return type so that the SdlAudio pointer converts to the backend
    // pointer.
    world.GetSystem<AudioDeviceOpener>().Start([]() -> std::unique_ptr<AudioBackend> { return SdlAudio::Open(); });
}

} // namespace Engine
