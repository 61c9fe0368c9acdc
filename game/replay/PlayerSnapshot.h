#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Save {
class SaveData;
}

namespace Game::Replay {

// The part of the player's data that a battle reads (heroes and their levels, the
// deck and the AI level, account level and score, traits with the chosen spells, the
// records that decide the tutorial), in the save's own form.
struct PlayerSnapshot {
    static nlohmann::ordered_json Take(const Save::SaveData& data);
    // Writes `snapshot` as the save file `saveFile` of a game that replays it, to be
    // loaded as its guest's data.
    static void Install(const nlohmann::ordered_json& snapshot, const std::filesystem::path& saveFile);
};

} // namespace Game::Replay
