/*
 * Copies a fixed list of top-level members out of the save's JSON, and writes such a copy back as
 * an encrypted save file. A member that a battle starts to read has to be added to the list, or
 * replays will lack it.
 */
#include "game/replay/PlayerSnapshot.h"

#include "engine/core/FileSystem.h"
#include "game/save/SaveCipher.h"
#include "game/save/SaveData.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Game::Replay {

namespace {

constexpr std::array<std::string_view, 6> BattleMembers { "_version", "_heroes", "_battle", "_level", "_traitPoints",
    "_record" };

} // namespace

nlohmann::ordered_json PlayerSnapshot::Take(const Save::SaveData& data)
{
    const Save::Json whole = data.ToJson();
    nlohmann::ordered_json snapshot = nlohmann::ordered_json::object();
    for (const std::string_view member : BattleMembers) {
        // A member absent from the save is left out, not stored as null.
        if (const auto found = whole.find(std::string(member)); found != whole.end()) {
            snapshot[std::string(member)] = *found;
        }
    }
    return snapshot;
}

void PlayerSnapshot::Install(const nlohmann::ordered_json& snapshot, const std::filesystem::path& saveFile)
{
    // The write returns a message only on failure, which becomes an exception here.
    if (const auto failure = Engine::WriteFileAtomically(saveFile, Save::SaveCipher::Encrypt(snapshot.dump()))) {
        throw std::runtime_error("cannot set up the replay's player: " + *failure);
    }
}

} // namespace Game::Replay
