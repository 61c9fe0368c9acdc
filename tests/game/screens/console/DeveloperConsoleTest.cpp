/*
 * Runs developer commands against guest save data and checks both the reply and the stored result.
 * The first tests pass text lines straight to the command runner; the last goes the whole way from
 * key presses through the chord component and the popup's input line to the same kind of command.
 * Results are measured against values read beforehand, so the guest's starting amounts do not
 * matter.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/console/CheatPopup.h"
#include "game/screens/console/DeveloperChord.h"
#include "game/screens/console/DeveloperCommands.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/PlayerPrefKey.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

using Save::UserDB;

class DeveloperConsole : public testing::Test {
protected:
    DeveloperConsole() { Save::SaveRepository::Instance().SetGuestData(); }

    // Every line gets a new command object, so a toggle such as "hitbox" must keep its state in
    // the preferences: the second call can only answer "off" by reading what the first one stored.
    std::string Run(std::string_view line) { return Screens::DeveloperCommands(_game->GetPreferences()).Run(line); }

    Testing::TestGame _game;
};

TEST_F(DeveloperConsole, CommandsGoThroughThePlayerDataOperations)
{
    const long long gold = UserDB::Currency().GetGold();
    // The reply carries the new balance, not the amount added: starting from 100 gold it would be
    // "gold 5100".
    EXPECT_EQ(Run("gold 5000"), "gold " + std::to_string(gold + 5000));
    const int gemstones = UserDB::Hero().GetHero(1).Gemstone();
    Run("gem 40");
    EXPECT_EQ(UserDB::Hero().GetHero(1).Gemstone(), gemstones + 40);
    Run("ai 3");
    EXPECT_EQ(UserDB::Battle().GetAI(), 3);

    // The tutorial must still be pending here, or the check after the command would prove nothing.
    ASSERT_TRUE(UserDB::Record().NeedTutorial());
    Run("tutorial");
    EXPECT_FALSE(UserDB::Record().NeedTutorial());
    EXPECT_EQ(_game->GetPreferences().GetInt(Values::PlayerPrefKey::skipTutorial), 1);

    EXPECT_EQ(Run("hitbox"), "hit boxes on");
    EXPECT_EQ(_game->GetPreferences().GetInt(Values::PlayerPrefKey::hitBoxes), 1);
    EXPECT_EQ(Run("hitbox"), "hit boxes off");
}

TEST_F(DeveloperConsole, BadLinesChangeNothing)
{
    const long long gold = UserDB::Currency().GetGold();
    // Covers a missing, negative, zero, half-numeric, too large and surplus argument, then unknown
    // commands. Each line must be answered without touching the gold.
    for (const char* line :
        { "gold", "gold -5", "gold 0", "gold 12x", "gold 999999999999", "gold 5 5", "golds 5", "ai", "rm -rf" }) {
        const std::string reply = Run(line);
        EXPECT_FALSE(reply.empty()) << line;
        EXPECT_EQ(UserDB::Currency().GetGold(), gold) << line;
    }
    EXPECT_EQ(Run(""), Run("help"));
}

TEST_F(DeveloperConsole, TheChordOpensItAndTypingRunsALine)
{
    _game->Instantiate("ViewMaker");
    // The lobby carries the chord.
    _game->CreateObject("Lobby").AddComponent<Screens::DeveloperChord>();
    Engine::Input& input = _game->GetInput();
    // The key stays down for one frame before its release, so components get an update in which to
    // see it. Control and Shift are pressed outside this helper because they must stay held while
    // D goes down.
    auto press = [&](Engine::Key key) {
        input.PressKey(key);
        _game.Frames(1);
        input.ReleaseKey(key);
    };
    input.PressKey(Engine::Key::Control);
    input.PressKey(Engine::Key::Shift);
    press(Engine::CharKey('d'));
    input.ReleaseKey(Engine::Key::Control);
    input.ReleaseKey(Engine::Key::Shift);
    auto* console = UI::PopupPool::Instance(_game.World()).GetPopup<Screens::CheatPopup>(UI::PopupType::Cheat);
    ASSERT_TRUE(console->IsOn());
    EXPECT_EQ(console->Line(), "") << "the chord is not typed";

    const long long gold = UserDB::Currency().GetGold();
    for (char c : std::string("gold 70")) {
        press(c == ' ' ? Engine::Key::Space : Engine::CharKey(c));
    }
    // The extra 9 makes the line "gold 709" until Backspace removes it, so the amount added at the
    // end also proves the deletion.
    press(Engine::CharKey('9'));
    press(Engine::Key::Backspace);
    EXPECT_EQ(console->Line(), "gold 70");
    press(Engine::Key::Enter);
    EXPECT_EQ(UserDB::Currency().GetGold(), gold + 70);
    EXPECT_EQ(console->Line(), "");
}

} // namespace
