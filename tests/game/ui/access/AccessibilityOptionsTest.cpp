#include "game/ui/access/AccessibilityOptions.h"

#include "engine/core/World.h"
#include "engine/ui/TextScaling.h"
#include "game/ui/access/KeyBindings.h"
#include "game/values/PlayerPrefKey.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

using Engine::CharKey;
using Engine::Key;
using UI::KeyBindings;
using Outcome = UI::KeyBindings::Outcome;

constexpr int Card1 = 0;
constexpr int Card3 = 2;
constexpr int Spell = KeyBindings::SpellAction;

struct RebindCase {
    const char* name;
    int action;
    Key key;
    Outcome outcome;
    int otherAction;
    Key actionKey; // the action's key afterwards
    Key otherKey; // the other action's key afterwards, when swapped
};

class Rebinding : public testing::TestWithParam<RebindCase> { };

TEST_P(Rebinding, GivesEachKeyToOneActionOnly)
{
    const RebindCase& c = GetParam();
    KeyBindings keys = KeyBindings::Defaults();
    const KeyBindings::Change change = keys.Rebind(c.action, c.key);
    EXPECT_EQ(c.outcome, change.outcome);
    EXPECT_EQ(c.otherAction, change.otherAction);
    EXPECT_EQ(c.actionKey, keys.KeyOf(c.action));
    if (c.otherAction >= 0) {
        EXPECT_EQ(c.otherKey, keys.KeyOf(c.otherAction));
    }
    for (int a = 0; a < KeyBindings::ActionCount; ++a) {
        EXPECT_EQ(a, keys.ActionOf(keys.KeyOf(a))) << "action " << a << " shares its key";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, Rebinding,
    testing::Values(RebindCase { "FreeLetter", Card3, CharKey('q'), Outcome::Bound, -1, CharKey('q'), Key::Space },
        RebindCase { "HeldDigitSwaps", Card1, CharKey('3'), Outcome::Swapped, Card3, CharKey('3'), CharKey('1') },
        RebindCase { "SpellTakesACardsKey", Spell, CharKey('7'), Outcome::Swapped, 6, CharKey('7'), Key::Space },
        RebindCase { "OwnKey", Card3, CharKey('3'), Outcome::Unchanged, -1, CharKey('3'), Key::Space },
        RebindCase { "BackKeyRefused", Card1, Key::Back, Outcome::Refused, -1, CharKey('1'), Key::Space },
        RebindCase { "EnterRefused", Spell, Key::Enter, Outcome::Refused, -1, Key::Space, Key::Space },
        RebindCase { "ShiftRefused", Card1, Key::Shift, Outcome::Refused, -1, CharKey('1'), Key::Space }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyBindings, StoredCodesThatBreakTheRulesGiveTheDefaults)
{
    std::array<int, KeyBindings::ActionCount> codes { 'q', 'w', 'e', 'r', 't', 'y', 'u', static_cast<int>(Key::Up) };
    const KeyBindings stored = KeyBindings::FromCodes(codes);
    EXPECT_EQ(CharKey('w'), stored.KeyOf(1));
    EXPECT_EQ(Key::Up, stored.KeyOf(Spell));

    codes[3] = 'q'; // two actions on one key
    EXPECT_EQ(KeyBindings::Defaults(), KeyBindings::FromCodes(codes));
    codes[3] = static_cast<int>(Key::Back);
    EXPECT_EQ(KeyBindings::Defaults(), KeyBindings::FromCodes(codes));
}

TEST(KeyBindings, NamesKeysAsTheKeyboardShowsThem)
{
    EXPECT_EQ("A", KeyBindings::KeyName(CharKey('a')));
    EXPECT_EQ("7", KeyBindings::KeyName(CharKey('7')));
    EXPECT_EQ("Space", KeyBindings::KeyName(Key::Space));
    EXPECT_EQ("Left", KeyBindings::KeyName(Key::Left));
}

TEST(AccessibilityOptions, EverySettingIsKeptForTheNextStart)
{
    Testing::TestGame game;
    {
        UI::AccessibilityOptions& options = UI::AccessibilityOptions::Of(game.World());
        EXPECT_FALSE(options.ColourBlind());
        EXPECT_FALSE(options.ReducedMotion());
        EXPECT_EQ(100, options.TextSizePercent());
        EXPECT_EQ(KeyBindings::Defaults(), options.Keys());
        int changes = 0;
        options.Changed.Add([&changes] { ++changes; });
        options.SetColourBlind(true);
        options.SetReducedMotion(true);
        options.SetTextSizePercent(130);
        EXPECT_EQ(Outcome::Swapped, options.Rebind(Card1, CharKey('2')).outcome);
        EXPECT_EQ(Outcome::Refused, options.Rebind(Card1, Key::Enter).outcome);
        EXPECT_EQ(4, changes) << "a refused key changes nothing";
        EXPECT_FLOAT_EQ(1.3f, game->GetSystem<Engine::UI::TextScaling>().Factor());
    }
    game.Restart();
    const UI::AccessibilityOptions& options = UI::AccessibilityOptions::Of(game.World());
    EXPECT_TRUE(options.ColourBlind());
    EXPECT_TRUE(options.ReducedMotion());
    EXPECT_EQ(130, options.TextSizePercent());
    EXPECT_EQ(CharKey('2'), options.Keys().KeyOf(Card1));
    EXPECT_EQ(CharKey('1'), options.Keys().KeyOf(1));
    EXPECT_FLOAT_EQ(1.3f, game->GetSystem<Engine::UI::TextScaling>().Factor()) << "applied from the first frame";
}

TEST(AccessibilityOptions, TextSizesSnapToTheOffered)
{
    Testing::TestGame game;
    game->GetPreferences().SetInt(Values::PlayerPrefKey::textSize, 400);
    game.Restart();
    UI::AccessibilityOptions& options = UI::AccessibilityOptions::Of(game.World());
    EXPECT_EQ(150, options.TextSizePercent()) << "a hand-edited size beyond the range";
    options.SetTextSizePercent(112);
    EXPECT_EQ(115, options.TextSizePercent());
    options.SetTextSizePercent(0);
    EXPECT_EQ(100, options.TextSizePercent());
    EXPECT_FLOAT_EQ(1.0f, game->GetSystem<Engine::UI::TextScaling>().Factor());
    options.ResetKeys();
    EXPECT_EQ(KeyBindings::Defaults(), options.Keys());
}

} // namespace
