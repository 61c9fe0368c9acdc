/*
 * Checks the design tables against each other and gathers one message per broken rule. Run clears
 * the state of the last run, loads the tables so that load failures are reported first, then goes
 * through the Check methods and returns the messages. These methods fetch their tables through
 * Load, which gives null for a table that failed, and they then leave out the rules that need it.
 * Load and Report share _unavailable and _problems, so both must be cleared before the first Load
 * of a run.
 */
#include "game/meta/check/DataCheck.h"

#include "game/meta/BaseRepository.h"
#include "game/meta/DesignData.h"
#include "game/meta/ReferencedTextIds.h"
#include "game/meta/Tables.h"

#include <algorithm>
#include <set>

namespace Meta {

namespace {

constexpr int spellGroupStartLevel = 4;
// Keep these in ascending order: CheckTraits compares them position by position with a sorted
// list. The messages in CheckAI and CheckTraits spell out 4, 5 and 6, so they have to change
// together with this array.
constexpr std::array spellTraits { 4, 5, 6 };
constexpr int twoSpellTrait = 13;
constexpr int firstFixedTrait = 1;
constexpr int lastFixedTrait = 19;
// Counts different heroes, so repeated ids in Selectables do not help to reach it.
constexpr int deckSize = 5;
constexpr double shortestSpellCoolFactor = 0.7;
constexpr float poisonSeconds = 5.0F;
constexpr int loginDays = 7;
// Shop levels without a row of their own use this row, so it has to exist whatever other levels
// the sheet holds.
constexpr int shopFallbackLevel = 11;

// Gives "4, 5, 6" for the ids 4, 5 and 6, and an empty string for an empty list, so the messages
// that put it in brackets then show [].
std::string Join(const std::vector<int>& ids)
{
    return fmt::format("{}", fmt::join(ids, ", "));
}

// Ids that a walk from 1 upward expects: 1, 2, ... n in sheet order.
template <typename Row> std::optional<std::string> GapInIds(const Dictionary<Row>& table)
{
    // Stops at the first mismatch, since later rows would mostly be off as a consequence. With Ids
    // 1, 2, 4 the third row is reported: Id 4 where 3 was expected. Swapped or repeated Ids fail
    // too, and an empty table has no gap. The row number counts data rows from 1, without the
    // header.
    int expected = 1;
    for (const Row& row : table) {
        if (row.Id != expected) {
            return fmt::format("row {} has Id {} where Id {} was expected", expected, row.Id, expected);
        }
        ++expected;
    }
    return std::nullopt;
}

} // namespace

DataCheck::DataCheck(DesignData& data)
    : _data(data)
{
}

template <typename Row> const Dictionary<Row>* DataCheck::Load()
{
    const std::string table(Row::Table);
    // A table that failed is not tried again in the same run. Several Check methods ask for the
    // same tables, and without this test each of them would repeat the load message.
    if (_unavailable.contains(table)) {
        return nullptr;
    }
    try {
        return &_data.Table<Row>();
    } catch (const Engine::FatalError& error) {
        // The name is recorded before returning, so later calls in this run answer null silently.
        // A load failure thus becomes one message and the checks of other tables go on.
        _unavailable.insert(table);
        Report("table {}: {}", table, error.what());
        return nullptr;
    }
}

std::vector<std::string> DataCheck::Run()
{
    // A second Run on the same object starts afresh: old messages are dropped, and tables that
    // failed before get another try.
    _problems.clear();
    _unavailable.clear();
    // Loading everything up front also brings out failures in tables that no Check method asks
    // for, and puts the load messages ahead of the rule messages.
    AllTables::ForEach([&]<typename Row>() { Load<Row>(); });
    CheckHeroes();
    CheckLadders();
    CheckRewards();
    CheckShop();
    CheckAI();
    CheckTraits();
    CheckTexts();
    CheckBase();
    return _problems;
}

void DataCheck::CheckHeroes()
{
    const auto* heroes = Load<CharacterMeta>();
    const auto* skills = Load<SkillMeta>();
    // Load has already reported the missing table, so leaving quietly is enough. Going on without
    // the skills would be a null access.
    if (heroes == nullptr || skills == nullptr) {
        return;
    }
    for (const CharacterMeta& hero : *heroes) {
        if (!skills->Contains(hero.Skill)) {
            Report("Character {}: Skill {} does not exist", hero.Id, hero.Skill);
        }
    }
}

void DataCheck::CheckLadders()
{
    if (const auto* levels = Load<BattleLevelMeta>()) {
        if (const auto gap = GapInIds(*levels)) {
            Report("BattleLevel: battle levels must run 1, 2, 3, ...: {}", *gap);
        }
        const auto* kings = Load<KingMeta>();
        // Points at the row before the current one in sheet order; null on the first row, which
        // has nothing to be compared with.
        const BattleLevelMeta* previous = nullptr;
        for (const BattleLevelMeta& level : *levels) {
            // Without the king table just this rule is skipped; the score rules below still run.
            if (kings != nullptr && !kings->Contains(level.King)) {
                Report("BattleLevel {}: King {} does not exist", level.Id, level.King);
            }
            if (level.MinScore > level.MaxScore) {
                Report("BattleLevel {}: MinScore {} is above MaxScore {}", level.Id, level.MinScore, level.MaxScore);
            }
            // Ranges may not touch, because both ends belong to a range. After 0..99 the next
            // level may start at 100, but a MinScore of 99 is reported. Holes are accepted: 0..99
            // followed by 200..299 passes.
            if (previous != nullptr && level.MinScore <= previous->MaxScore) {
                Report("BattleLevel {}: score range {}..{} does not lie above the range {}..{} of BattleLevel {}",
                    level.Id, level.MinScore, level.MaxScore, previous->MinScore, previous->MaxScore, previous->Id);
            }
            previous = &level;
        }
    }
    if (const auto* levels = Load<AccountLevelMeta>()) {
        if (const auto gap = GapInIds(*levels)) {
            Report("AccountLevel: account levels must run 1, 2, 3, ...: {}", *gap);
        }
    }
    if (const auto* missions = Load<MissionMeta>()) {
        if (const auto gap = GapInIds(*missions)) {
            Report("Mission: mission ids must run from 1 without gaps: {}", *gap);
        }
        for (const MissionMeta& row : *missions) {
            if (row.Type == MissionType::Finish) {
                Report("Mission {}: Type Finish only marks that no mission is left; this row could never complete",
                    row.Id);
            }
        }
    }
    if (const auto* steps = Load<PassMeta>()) {
        const PassMeta* previous = nullptr;
        for (const PassMeta& step : *steps) {
            // Equal points are reported as well: steps at 10, 20, 20 give one message, for the
            // third step.
            if (previous != nullptr && step.NeedPoints <= previous->NeedPoints) {
                Report("Pass {}: NeedPoints {} does not rise above {} of Pass {}", step.Id, step.NeedPoints,
                    previous->NeedPoints, previous->Id);
            }
            previous = &step;
        }
    }
}

void DataCheck::CheckRewards()
{
    const auto* heroes = Load<CharacterMeta>();
    if (heroes == nullptr) {
        return;
    }
    // RewardValue is a hero id just for gemstone rewards. For other reward types it means
    // something else, so those pass here without a lookup. The table argument is the label that
    // opens the message.
    const auto checkHero = [&](std::string_view table, int id, RewardType type, int value) {
        if (type == RewardType::Gemstone && !heroes->Contains(value)) {
            Report("{} {}: the gemstone reward names hero {}, which does not exist", table, id, value);
        }
    };
    if (const auto* missions = Load<MissionMeta>()) {
        for (const MissionMeta& row : *missions) {
            checkHero(MissionMeta::Table, row.Id, row.RewardType, row.RewardValue);
        }
    }
    if (const auto* steps = Load<PassMeta>()) {
        for (const PassMeta& row : *steps) {
            // A pass row carries two rewards, and both share the row's Id. The labels tell the
            // reader which pair of columns is wrong.
            checkHero("Pass (free)", row.Id, row.FreeRewardType, row.FreeRewardValue);
            checkHero("Pass (premium)", row.Id, row.PremiumRewardType, row.PremiumRewardValue);
        }
    }
    if (const auto* days = Load<DailyRewardMeta>()) {
        for (const DailyRewardMeta& row : *days) {
            checkHero(DailyRewardMeta::Table, row.Id, row.RewardType, row.RewardValue);
        }
        // Looks the days up by Id from 1 to 7, so the order of the rows does not matter and extra
        // rows are accepted.
        for (int day = 1; day <= loginDays; ++day) {
            if (!days->Contains(day)) {
                Report("DailyReward: login day {} has no row", day);
            }
        }
    }
    if (const auto* rewards = Load<ScoreRewardsMeta>()) {
        for (const ScoreRewardsMeta& row : *rewards) {
            checkHero(ScoreRewardsMeta::Table, row.Id, row.RewardType, row.RewardValue);
        }
    }
}

void DataCheck::CheckShop()
{
    const auto* levels = Load<ShopLevelMeta>();
    const auto* slots = Load<ShopSlotMeta>();
    const auto* heroes = Load<CharacterMeta>();
    if (levels == nullptr) {
        return;
    }
    if (!levels->Contains(shopFallbackLevel)) {
        Report("ShopLevel: level {} has no row; levels without a row use it", shopFallbackLevel);
    }
    for (const ShopLevelMeta& level : *levels) {
        if (level.Character.empty()) {
            Report("ShopLevel {}: Character lists no hero to offer", level.Id);
        }
        for (int hero : level.Character) {
            if (heroes != nullptr && !heroes->Contains(hero)) {
                Report("ShopLevel {}: Character names hero {}, which does not exist", level.Id, hero);
            }
        }
        // Slots are looked up by number from 1: a SlotCount of 3 needs ShopSlot rows 1, 2 and 3.
        // The null test sits in the loop condition, so a missing slot table means no passes, and
        // so does a SlotCount of 0.
        for (int slot = 1; slots != nullptr && slot <= level.SlotCount; ++slot) {
            if (!slots->Contains(slot)) {
                Report("ShopLevel {}: SlotCount {} needs ShopSlot {}, which does not exist", level.Id, level.SlotCount,
                    slot);
            }
        }
    }
}

void DataCheck::CheckAI()
{
    const auto* ais = Load<AIMeta>();
    if (ais == nullptr) {
        return;
    }
    const auto* heroes = Load<CharacterMeta>();
    const auto* kings = Load<KingMeta>();
    const auto* levels = Load<BattleLevelMeta>();
    const auto* bots = Load<BotMeta>();
    const auto* summon = Load<AISummonPrMeta>();
    const auto* traits = Load<TraitMeta>();
    const auto* constants = Load<BaseMeta>();
    // Null when the constants table failed to load or has no such row; the cap rule below is then
    // skipped.
    const BaseMeta* levelCap = constants != nullptr ? constants->Find(BaseRepository::MaxCharacterLevel) : nullptr;
    for (const AIMeta& ai : *ais) {
        if (ai.MinCharacterLevel > ai.MaxCharacterLevel) {
            Report("AI {}: MinCharacterLevel {} is above MaxCharacterLevel {}", ai.Id, ai.MinCharacterLevel,
                ai.MaxCharacterLevel);
        }
        if (levelCap != nullptr && static_cast<float>(ai.MaxCharacterLevel) > levelCap->Counts) {
            Report("AI {}: MaxCharacterLevel {} is above the hero level cap {}", ai.Id, ai.MaxCharacterLevel,
                levelCap->Counts);
        }
        // A missing AISummonPr row leaves pr null here and is reported by the Contains test
        // further down, so one gap does not give two messages.
        if (const AISummonPrMeta* pr = summon != nullptr ? summon->Find(ai.Id) : nullptr;
            pr != nullptr && pr->Seven <= 0.0F) {
            // A full row makes no new card and no play decision: only the seventh card's
            // chance can empty it again.
            Report("AI {}: AISummonPr Seven is {}; a full opponent row would stall for the rest of the match", ai.Id,
                pr->Seven);
        }
        if (kings != nullptr && !kings->Contains(ai.King)) {
            Report("AI {}: King {} does not exist", ai.Id, ai.King);
        }
        if (levels != nullptr && !levels->Contains(ai.Tier)) {
            Report("AI {}: Tier {} is not a battle level", ai.Id, ai.Tier);
        }
        if (summon != nullptr && !summon->Contains(ai.Id)) {
            Report("AI {}: AISummonPr has no row {}", ai.Id, ai.Id);
        }
        if (heroes != nullptr) {
            // A set, so that repeats count once. Selectables 1, 1, 2, 3, 4 has five entries but
            // four different heroes, which is too few for a deck of 5. Ids without a hero row are
            // reported on their own and do not count either.
            std::set<int> distinct;
            for (int hero : ai.Selectables) {
                if (heroes->Contains(hero)) {
                    distinct.insert(hero);
                } else {
                    Report("AI {}: Selectables names hero {}, which does not exist", ai.Id, hero);
                }
            }
            if (static_cast<int>(distinct.size()) < deckSize) {
                Report("AI {}: Selectables holds {} different existing heroes; a deck needs {}", ai.Id, distinct.size(),
                    deckSize);
            }
        }
        if (ai.BotMin > ai.BotMax) {
            Report("AI {}: BotMin {} is above BotMax {}", ai.Id, ai.BotMin, ai.BotMax);
        }
        // Both ends belong to the range: BotMin 2 and BotMax 4 need bots 2, 3 and 4. If BotMin is
        // above BotMax, the message above has covered it and this loop does not run.
        for (int bot = ai.BotMin; bots != nullptr && bot <= ai.BotMax; ++bot) {
            if (!bots->Contains(bot)) {
                Report("AI {}: bot {} of BotMin..BotMax {}..{} does not exist", ai.Id, bot, ai.BotMin, ai.BotMax);
            }
        }

        // Pointers to the three lists, so they are not copied and one loop serves all. The index
        // runs from 0 while the columns count from 1, hence slot + 1 in the messages.
        const std::array slots { &ai.TraitId1, &ai.TraitId2, &ai.TraitId3 };
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            const std::vector<int>& candidates = *slots[slot];
            if (candidates.empty()) {
                Report("AI {}: TraitId{} is empty", ai.Id, slot + 1);
            }
            for (int trait : candidates) {
                // 0 is a permitted entry that stands for no row of the trait table, so it must not
                // be looked up.
                if (trait != 0 && traits != nullptr && !traits->Contains(trait)) {
                    Report("AI {}: TraitId{} names trait {}, which does not exist", ai.Id, slot + 1, trait);
                }
                // Index 2 is TraitId3. This rule does not need the trait table, so it also runs
                // when that table failed to load.
                if (trait == twoSpellTrait && slot != 2) {
                    Report("AI {}: trait {} may only appear in TraitId3, not in TraitId{}", ai.Id, twoSpellTrait,
                        slot + 1);
                }
            }
        }
        // TraitId1 is narrower than the other two lists: besides 0 it accepts just the ids in
        // spellTraits. A trait that exists but is not one of them passes the lookup above and is
        // reported here.
        for (int trait : ai.TraitId1) {
            if (trait != 0 && std::find(spellTraits.begin(), spellTraits.end(), trait) == spellTraits.end()) {
                Report("AI {}: TraitId1 may hold only 0, 4, 5 and 6, not {}", ai.Id, trait);
            }
        }
        const bool canDrawTwoSpells
            = std::find(ai.TraitId3.begin(), ai.TraitId3.end(), twoSpellTrait) != ai.TraitId3.end();
        // Counts the different ids other than 0. TraitId1 0, 4, 4 leaves {4}, one id, and is
        // reported when TraitId3 holds 13; TraitId1 4, 5 leaves two and passes.
        std::set<int> firstSlot(ai.TraitId1.begin(), ai.TraitId1.end());
        firstSlot.erase(0);
        if (canDrawTwoSpells && firstSlot.size() < 2) {
            Report("AI {}: TraitId3 can draw trait {}, so TraitId1 needs two different ids, but holds [{}]", ai.Id,
                twoSpellTrait, Join(ai.TraitId1));
        }
    }
}

void DataCheck::CheckTraits()
{
    const auto* traits = Load<TraitMeta>();
    if (traits == nullptr) {
        return;
    }
    // Walks the ids rather than the rows, because a row that is absent can't be found by going
    // through the table. The range includes both 1 and 19.
    for (int id = firstFixedTrait; id <= lastFixedTrait; ++id) {
        const TraitMeta* trait = traits->Find(id);
        if (trait == nullptr) {
            Report("Trait {}: missing; the game gives trait {} a fixed role", id, id);
        } else if (trait->MaxLevel < 1) {
            Report("Trait {}: MaxLevel {} leaves the trait unusable", id, trait->MaxLevel);
        }
    }
    for (int id : spellTraits) {
        const TraitMeta* spell = traits->Find(id);
        // A missing spell row was already reported by the loop above, so null is passed over here.
        if (spell != nullptr && (spell->Level1Counts <= 0 || spell->Level2Counts <= 0 || spell->Level3Counts <= 0)) {
            Report("Trait {}: a spell needs a strength above 0 at levels 1 to 3, not {}, {}, {}", id,
                spell->Level1Counts, spell->Level2Counts, spell->Level3Counts);
        }
    }
    std::vector<int> spellGroup;
    for (const TraitMeta& trait : *traits) {
        if (trait.StartLevel == spellGroupStartLevel) {
            spellGroup.push_back(trait.Id);
        }
    }
    // The comparison needs ascending order, but the message should show the ids as the sheet lists
    // them, so a copy is sorted. Rows in the order 6, 4, 5 pass.
    std::vector<int> sortedGroup = spellGroup;
    std::sort(sortedGroup.begin(), sortedGroup.end());
    // With both end iterators given, std::equal also compares the lengths. A group of 4, 5 or of
    // 4, 5, 6, 9 therefore fails, without reading past the shorter range.
    if (!std::equal(sortedGroup.begin(), sortedGroup.end(), spellTraits.begin(), spellTraits.end())) {
        Report("Trait: the spell group (StartLevel {}) must be exactly traits 4, 5 and 6, but is [{}]",
            spellGroupStartLevel, Join(spellGroup));
    }
}

void DataCheck::CheckTexts()
{
    const auto* texts = Load<StringMeta>();
    if (texts == nullptr) {
        return;
    }
    // The user argument names who needs the text, so a bad text used in two places gives a message
    // for each. A missing row ends the check early, as there is no text to look at; the two
    // languages are then tested separately, and both may be reported.
    const auto checkText = [&](int id, const std::string& user) {
        const StringMeta* text = texts->Find(id);
        if (text == nullptr) {
            Report("String {}: missing, used by {}", id, user);
            return;
        }
        if (text->En.empty()) {
            Report("String {}: the English text is empty, used by {}", id, user);
        }
        if (text->Kr.empty()) {
            Report("String {}: the Korean text is empty, used by {}", id, user);
        }
    };
    for (int id : ReferencedTextIds) {
        checkText(id, "the game's code");
    }
    if (const auto* heroes = Load<CharacterMeta>()) {
        for (const CharacterMeta& row : *heroes) {
            checkText(row.NameId, fmt::format("Character {} NameId", row.Id));
            checkText(row.DescriptionId, fmt::format("Character {} DescriptionId", row.Id));
        }
    }
    if (const auto* levels = Load<BattleLevelMeta>()) {
        for (const BattleLevelMeta& row : *levels) {
            checkText(row.Name, fmt::format("BattleLevel {} Name", row.Id));
        }
    }
    if (const auto* traits = Load<TraitMeta>()) {
        for (const TraitMeta& row : *traits) {
            checkText(row.Name, fmt::format("Trait {} Name", row.Id));
            checkText(row.Description, fmt::format("Trait {} Description", row.Id));
            checkText(row.TypeName, fmt::format("Trait {} TypeName", row.Id));
            // checkText has reported a missing row already, so null is ignored. An empty text
            // lacks the placeholder too and gets this message besides the one for being empty.
            const StringMeta* description = texts->Find(row.Description);
            if (description != nullptr
                && (description->En.find("{0}") == std::string::npos
                    || description->Kr.find("{0}") == std::string::npos)) {
                // The doubled braces are fmt's escape: the message shows {0}, where single braces
                // would be taken as an argument.
                Report("String {}: Trait {} Description must hold the placeholder {{0}} in both languages",
                    row.Description, row.Id);
            }
        }
    }
    if (const auto* missions = Load<MissionMeta>()) {
        for (const MissionMeta& row : *missions) {
            checkText(row.StringId, fmt::format("Mission {} StringId", row.Id));
        }
    }
    if (const auto* products = Load<InAppProductMeta>()) {
        for (const InAppProductMeta& row : *products) {
            checkText(row.StringId, fmt::format("InAppProduct {} StringId", row.Id));
        }
    }
}

void DataCheck::CheckBase()
{
    const auto* constants = Load<BaseMeta>();
    if (constants == nullptr) {
        return;
    }
    // Goes through the list of ids kept by BaseRepository, so a constant added there is covered
    // here without a change to this loop.
    for (int id : BaseRepository::ReadConstants) {
        if (!constants->Contains(id)) {
            Report("Base {}: missing; an accessor reads it", id);
        }
    }
    if (const BaseMeta* coolTime = constants->Find(BaseRepository::SpellCoolTime)) {
        // The random spell's cool-down is the shortest; a poison cloud still saved when
        // the same side casts again would be cut short.
        const int shortest = BaseRepository::RoundHalfToEven(coolTime->Counts * shortestSpellCoolFactor);
        // Equality counts as broken: a shortest cool-down of exactly 5 s is reported, 6 s passes.
        // The test uses the rounded whole seconds, not the raw product. With Counts 10 the product
        // is 7 s, which passes.
        if (static_cast<float>(shortest) <= poisonSeconds) {
            Report("Base {}: the shortest spell cool-down {} s must be above the {} s of a poison cloud",
                BaseRepository::SpellCoolTime, shortest, poisonSeconds);
        }
    }
}

} // namespace Meta
