/*
 * Checks that numbers and ids in a save which the game's rules do not allow are put right during
 * loading, so that the repositories and tables can work with them. A save is written as JSON with
 * the wrong values, loaded as a guest, and read back through UserDB. Numbers move to the nearest
 * allowed value, while unknown ids are dropped or replaced by a new player's choice. The last test
 * turns to values changed during play, which must keep to the same ceilings through AddWithin.
 */
#include "PlayerFixture.h"
#include "engine/core/FileSystem.h"
#include "game/meta/AIRepository.h"
#include "game/meta/AccountLevelRepository.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/save/RangeFix.h"
#include "game/save/SaveCipher.h"
#include "game/save/UserDB.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Save::UserDB;

// Must run before LoadGuest, which reads the file. Members left out of the JSON get a new player's
// values, so each save here names only what its test is about.
void WriteSave(Testing::PlayerFixture& game, const std::string& json)
{
    ASSERT_FALSE(Engine::WriteFileAtomically(game.SaveFile(), Save::SaveCipher::Encrypt(json)));
}

// Each case is a save with one value out of range; it loads, and the value is the
// nearest one the rules and tables allow (read back through the repositories).
TEST(SaveRanges, ValuesOutOfRangeLoadAsTheNearestValidOnes)
{
    // Some numbers are picked for what a careless conversion would make of them. 4294967297 is
    // 2^32 + 1 and would become 1 in a 32-bit int, a value that looks valid. 18446744073709551615
    // is 2^64 - 1 and would become -1 when read as signed, then 0 instead of the ceiling.
    const struct {
        const char* name;
        const char* save;
        // Functions and not values, because the list is built before a fixture exists; the
        // player's state and the tables are asked only once the case's save is loaded.
        std::function<long long()> read;
        std::function<long long()> expected;
    } cases[] = {
        { "account level 0", R"({"_level": {"_level": 0}})", [] { return UserDB::Level().GetLevel(); },
            [] { return 1; } },
        { "account level 999", R"({"_level": {"_level": 999}})", [] { return UserDB::Level().GetLevel(); },
            [] { return Meta::AccountLevelRepository::GetMaxLevel(); } },
        { "AI level 0", R"({"_battle": {"_ai": 0}})", [] { return UserDB::Battle().GetAI(); }, [] { return 1; } },
        { "AI level past the table", R"({"_battle": {"_ai": 4000}})", [] { return UserDB::Battle().GetAI(); },
            [] { return Meta::AIRepository::GetCount(); } },
        { "negative gold", R"({"_currency": {"_gold": -5}})", [] { return UserDB::Currency().GetGold(); },
            [] { return 0; } },
        { "gold near the integer limit", R"({"_currency": {"_gold": 9223372036854775806}})",
            [] { return UserDB::Currency().GetGold(); }, [] { return Save::GoldCeiling; } },
        { "energy at the integer limit", R"({"_currency": {"_energy": 2147483647}})",
            [] { return UserDB::Currency().GetEnergy(); }, [] { return Save::CountCeiling; } },
        { "energy wider than an int is held, not wrapped", R"({"_currency": {"_energy": 4294967297}})",
            [] { return UserDB::Currency().GetEnergy(); }, [] { return Save::CountCeiling; } },
        { "hero level 0", R"({"_heroes": {"_heroes": {"1": {"_level": 0}}}})",
            [] { return UserDB::Hero().GetLevel(1); }, [] { return 1; } },
        { "hero level past the top", R"({"_heroes": {"_heroes": {"1": {"_level": 60}}}})",
            [] { return UserDB::Hero().GetLevel(1); }, [] { return Meta::BaseRepository::GetMaxCharacterLevel(); } },
        { "trait level past its top", R"({"_traitPoints": {"_traits": {"1": {"_id": 1, "_level": 99}}}})",
            [] { return UserDB::TraitPoint().GetLevel(1); }, [] { return 3; } },
        { "mission count past the integer limit", R"({"_mission": {"_id": 1, "_count": 18446744073709551615}})",
            [] { return UserDB::Mission().GetMission().Count(); }, [] { return Save::CountCeiling; } },
        { "a win count below zero", R"({"_record": {"_records": {"Win": {"_record": 7, "_winCount": -3}}}})",
            [] { return UserDB::Record().GetAsInt(Save::RecordType::Win); }, [] { return 0; } },
    };
    for (const auto& c : cases) {
        // A fixture for each case, so a value put right in one save cannot carry over into the
        // next.
        Testing::PlayerFixture game;
        WriteSave(game, c.save);
        game.LoadGuest();
        EXPECT_EQ(c.read(), c.expected()) << c.name;
    }
}

// Ids the tables do not know would fail the first lookup of the lobby or the profile.
TEST(SaveRanges, IdsTheTablesDoNotKnowAreLeftOut)
{
    Testing::PlayerFixture game;
    // Several faults at once: a hero and a trait under unknown keys, hero 1 carrying the id 4, a
    // deck with a repeated and an unknown hero, an unknown spell, and a most used hero who does
    // not exist.
    WriteSave(game, R"({
        "_heroes": {"_heroes": {"999": {"_id": 999, "_level": 2}, "1": {"_id": 4, "_level": 2}}},
        "_battle": {"_deck": [1, 1, 77]},
        "_traitPoints": {"_traits": {"555": {"_id": 555, "_level": 1}}},
        "_record": {"_records": {"EquipSpell": {"_record": 2, "_spell": 4242},
                                 "OftenHero": {"_record": 4, "_selected": {"31337": 50, "2": 4}}}}})");
    game.LoadGuest();
    EXPECT_FALSE(UserDB::Hero().Have(999));
    // Dropping hero 999 must not cost a known one: the heroes missing from the save are still
    // filled in, one for each character in the table.
    EXPECT_EQ(UserDB::Hero().GetHeroCount(), Meta::CharacterRepository::GetCount());
    EXPECT_EQ(UserDB::Hero().GetHero(1).Id(), 1) << "a hero's id is its key";
    // The deck is replaced as a whole; the valid hero 1 in it is not kept and completed.
    EXPECT_EQ(UserDB::Battle().GetDeck(), Meta::CharacterRepository::GetAtTier(1)) << "the new player's deck";
    EXPECT_FALSE(UserDB::TraitPoint().Get().Traits().Contains(555));
    EXPECT_EQ(UserDB::Record().GetAsInt(Save::RecordType::EquipSpell), -1);
    // Hero 31337 has 50 uses against 4 for hero 2. The unknown one has to leave the counts, or it
    // would win and be looked up.
    EXPECT_EQ(UserDB::Record().GetAsInt(Save::RecordType::OftenHero), 2);
    // The lookups that failed on such a save.
    EXPECT_NO_THROW(UserDB::Record().GetAsString(Save::RecordType::EquipSpell));
    EXPECT_NO_THROW(UserDB::Record().GetAsString(Save::RecordType::OftenHero));
    EXPECT_NO_THROW(UserDB::Hero().CanLevelUpExists());
}

// A save in range loads unchanged: the fixture is written back byte for byte elsewhere;
// here the brought-in save is stable, so a second load changes nothing more.
TEST(SaveRanges, ABroughtInSaveIsInRangeWhenLoadedAgain)
{
    Testing::PlayerFixture game;
    // Values beyond both ends: a level above the top, and experience, gold and energy below zero.
    WriteSave(game, R"({"_level": {"_level": 999, "_exp": -1}, "_currency": {"_gold": -9, "_energy": -2}})");
    game.LoadGuest();
    ASSERT_TRUE(game.Saves().SaveImmediate(true));
    game.Restart();
    game.LoadGuest();
    Save::RangeFix fix;
    // Loading has already put the values in range, so this further pass must find nothing to
    // change. A count above zero would mean that a corrected value is itself out of range.
    game.Saves().GetSaveData().KeepInRange(fix);
    EXPECT_EQ(fix.Changed(), 0);
}

// Additions near a ceiling stop at it instead of wrapping round.
TEST(SaveRanges, AdditionsStopAtTheirCeilings)
{
    Testing::PlayerFixture game;
    WriteSave(game, R"({"_currency": {"_gold": 999999999999999999},
        "_heroes": {"_heroes": {"1": {"_gemstone": 999999999}}}, "_traitPoints": {"_point": 999999999}})");
    game.LoadGuest();
    // The sum would pass the largest long long, and signed overflow is undefined in C++, so the
    // limit has to be applied before adding and not to the result.
    UserDB::Currency().AddGold(LLONG_MAX);
    EXPECT_EQ(UserDB::Currency().GetGold(), Save::GoldCeiling);
    // LLONG_MIN has no positive counterpart, so an implementation that negates the amount first
    // would fail here. The gold stops at zero.
    UserDB::Currency().AddGold(LLONG_MIN);
    EXPECT_EQ(UserDB::Currency().GetGold(), 0);
    UserDB::Hero().AddGemstone(1, INT_MAX);
    EXPECT_EQ(UserDB::Hero().GetHero(1).Gemstone(), Save::CountCeiling);
    UserDB::TraitPoint().AddPoint(INT_MAX);
    EXPECT_EQ(UserDB::TraitPoint().GetTraitPoint(), Save::CountCeiling);

    // Only 1 is left below the upper limit, so adding 5 gives INT_MAX. The next line mirrors this
    // at the lower end, and in the last 10 - 20 would be -10 and is held at 0.
    EXPECT_EQ(Save::AddWithin(INT_MAX - 1, 5, 0, INT_MAX), INT_MAX);
    EXPECT_EQ(Save::AddWithin(INT_MIN + 1, -5, INT_MIN, 0), INT_MIN);
    EXPECT_EQ(Save::AddWithin(10, -20, 0, 100), 0);
}

} // namespace
