/*
 * Keeps the volumes, the music clip and the resolved file paths, and forwards playback to
 * whichever backend is installed. Because that state lives here and not in the backend, SetBackend
 * can set up a new one from it. Volumes are clamped to 0..1 and player ids checked before they are
 * passed on, and a player's id is its index in `_players`.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Fatal.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

namespace {

float ClampVolume(float volume)
{
    return std::clamp(volume, 0.0f, 1.0f);
}

} // namespace

Audio::Audio(World& world)
    : System(world)
    , _backend(std::make_unique<HeadlessAudio>(world.GetClock()))
{
}

Audio::~Audio() = default;

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend)
{
    // Asked before the old backend is replaced, as the assignment below destroys it. Effect
    // players carry over their volumes, but not the clips they were playing.
    const bool musicPlaying = _backend && _backend->IsMusicPlaying() && !_musicClip.empty();
    _backend = std::move(backend);
    _backend->SetMusicVolume(_musicVolume);
    for (std::size_t i = 0; i < _players.size(); ++i) {
        _backend->SetVolume(static_cast<int>(i), _players[i].Volume);
    }
    if (musicPlaying) {
        _backend->PlayMusic({ _musicClip, Resolve(_musicClip) }, _musicVolume, _musicLoops);
    }
}

// The cache is an unordered_map, whose elements stay in place when it grows, so a returned
// reference outlasts later lookups.
const std::filesystem::path& Audio::Resolve(std::string_view clip)
{
    auto found = _files.find(std::string(clip));
    if (found == _files.end()) {
        found = _files.emplace(std::string(clip), GetWorld().GetResources().Resolve(clip)).first;
    }
    return found->second;
}

const Audio::Player& Audio::At(int player) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (player < 0 || player >= GetPlayerCount()) {
        Fatal("no audio player {} (there are {})", player, GetPlayerCount());
    }
    return _players[static_cast<std::size_t>(player)];
}

void Audio::PlayMusic(std::string_view clip, float volume, bool loop)
{
    // Resolved first, so that a missing clip is fatal before the music state changes.
    const std::filesystem::path& file = Resolve(clip);
    _musicClip = clip;
    _musicLoops = loop;
    _musicVolume = ClampVolume(volume);
    _backend->PlayMusic({ clip, file }, _musicVolume, loop);
}

void Audio::StopMusic()
{
    _backend->StopMusic();
}

void Audio::SetMusicVolume(float volume)
{
    volume = ClampVolume(volume);
    // An unchanged volume stops here, so setting the same value every frame causes no backend
    // calls.
    if (volume != _musicVolume) {
        _musicVolume = volume;
        _backend->SetMusicVolume(volume);
    }
}

int Audio::AddPlayer(float volume)
{
    const int id = GetPlayerCount();
    _players.push_back({ ClampVolume(volume) });
    _backend->SetVolume(id, _players.back().Volume);
    return id;
}

void Audio::Play(int player, std::string_view clip, float volume, bool loop)
{
    // Called for its check alone: a bad id ends here, before the clip is looked up.
    At(player);
    const std::filesystem::path& file = Resolve(clip);
    volume = ClampVolume(volume);
    _players[static_cast<std::size_t>(player)].Volume = volume;
    _backend->Play(player, { clip, file }, volume, loop);
}

void Audio::Stop(int player)
{
    At(player);
    _backend->Stop(player);
}

void Audio::SetVolume(int player, float volume)
{
    volume = ClampVolume(volume);
    if (At(player).Volume != volume) {
        _players[static_cast<std::size_t>(player)].Volume = volume;
        _backend->SetVolume(player, volume);
    }
}

float Audio::GetVolume(int player) const
{
    return At(player).Volume;
}

bool Audio::IsPlaying(int player) const
{
    At(player);
    return _backend->IsPlaying(player);
}

int Audio::PlayOneShot(std::string_view clip, float volume)
{
    Resolve(clip); // a missing clip must not leave a new idle player behind
    int player = 0;
    // Stops at the first idle player or at the count. With players 0 and 1 both busy it ends at 2,
    // the id AddPlayer then gives out.
    while (player < GetPlayerCount() && _backend->IsPlaying(player)) {
        ++player;
    }
    if (player == GetPlayerCount()) {
        AddPlayer(volume);
    }
    Play(player, clip, volume);
    return player;
}

void Audio::StopAll()
{
    _backend->StopAll();
}

} // namespace Engine
