/*
 * Runs one console line against the loaded player and returns the reply text. Run takes up to
 * three words and checks them in order: help, surplus words, a loaded player, the commands without
 * an amount, then those that need one. A refused line returns before anything is changed.
 */
#include "game/screens/console/DeveloperCommands.h"

#include "engine/core/Preferences.h"
#include "game/save/UserDB.h"
#include "game/values/PlayerPrefKey.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <sstream>

namespace Screens {

namespace {

constexpr const char* Help = "gold N | gem N | energy N | ai N | tutorial | hitbox | help";

// A whole number 1..max, nothing else.
std::optional<int> AmountOf(std::string_view word, int max)
{
    int value = 0;
    // The end check refuses leftovers: "50" passes, while "50x", "+5", an empty word and a number
    // too large for int are turned down.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < 1 || value > max) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string DeveloperCommands::Run(std::string_view line) const
{
    std::istringstream words { std::string(line) };
    std::string command;
    std::string argument;
    std::string extra;
    // Missing words leave their strings empty. "gold 5" has no extra and goes on, "gold 5 6" is
    // refused, and a fourth word need not be read.
    words >> command >> argument >> extra;
    if (command.empty() || command == "help") {
        return Help;
    }
    if (!extra.empty()) {
        return fmt::format("too many words: {}", Help);
    }
    if (!Save::UserDB::IsLoaded()) {
        return "no player loaded";
    }
    if (command == "tutorial") {
        // The tutorial is marked done in two places, the player's record and the preference.
        Save::UserDB::Record().TutorialDone();
        _preferences.SetInt(Values::PlayerPrefKey::skipTutorial, 1);
        return "tutorial done";
    }
    if (command == "hitbox") {
        // Only a stored 1 counts as on, so any other value switches to 1.
        const int on = _preferences.GetInt(Values::PlayerPrefKey::hitBoxes) == 1 ? 0 : 1;
        _preferences.SetInt(Values::PlayerPrefKey::hitBoxes, on);
        return on == 1 ? "hit boxes on" : "hit boxes off";
    }
    const bool isAi = command == "ai";
    // The amount is parsed here but judged after the name, so a mistyped command is reported as
    // unknown and not as lacking a number.
    const std::optional<int> amount = AmountOf(argument, MaxAmount);
    if (command != "gold" && command != "gem" && command != "energy" && !isAi) {
        return fmt::format("unknown command '{}': {}", command, Help);
    }
    if (!amount) {
        return fmt::format("'{}' needs a whole number from 1 to {}", command, MaxAmount);
    }
    if (command == "gold") {
        Save::UserDB::Currency().AddGold(*amount);
        // The reply reads the balance back, so it shows the new total and not the amount added.
        return fmt::format("gold {}", Save::UserDB::Currency().GetGold());
    }
    if (command == "gem") {
        Save::UserDB::Hero().AddGemstone(*amount);
        return fmt::format("+{} gemstones for every hero", *amount);
    }
    if (command == "energy") {
        Save::UserDB::Currency().AddEnergy(*amount, false);
        return fmt::format("energy {}", Save::UserDB::Currency().GetEnergy());
    }
    // Levels past the table stop at its last row.
    Save::UserDB::Battle().SetAI(*amount);
    // The level is read back too, so the reply can be lower than the number typed.
    return fmt::format("AI level {}", Save::UserDB::Battle().GetAI());
}

} // namespace Screens
