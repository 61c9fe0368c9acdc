/*
 * Gives each kind of record its rules for adding a result, loading, saving and showing itself.
 * Counts go up by one, best values keep the higher number, play time sums seconds, and the hero
 * record counts per hero id. The win rate is worked out from the win, draw and lose records each
 * time it is shown. After a load, ReadOwn takes the value as it stands and KeepInRange then
 * corrects it; for tiers, spells and heroes that needs the design tables.
 */
#include "game/save/Records.h"

#include "game/meta/BattleLevelRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/NumberText.h"
#include "game/meta/StringRepository.h"
#include "game/meta/TraitRepository.h"
#include "game/save/RangeFix.h"
#include "game/save/TextFormat.h"
#include "game/save/UserDB.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Save {

namespace {

// About thirty years of matches: minutes of it still fit the whole-minute record.
constexpr Values::TimeSpan Ceiling()
{
    return std::chrono::seconds(CountCeiling);
}

// Text ids of the play-time parts.
constexpr int daysText = 266;
constexpr int hoursText = 267;
constexpr int minutesText = 268;
constexpr int secondsText = 274;
constexpr int noSpellText = 316;

} // namespace

std::string CountRecord::GetRecord() const
{
    return _grouped ? Meta::FormatThousands(_count) : std::to_string(_count);
}
void CountRecord::WriteOwn(Json& out) const
{
    out[_member] = _count;
}
void CountRecord::ReadOwn(const Json& in)
{
    ReadMember(in, _member, _count);
}

// The argument is ignored, since one call stands for one event. At CountCeiling further calls
// change nothing.
void CountRecord::AddRecord(int)
{
    _count = AddWithin(_count, 1, 0, CountCeiling);
}

void CountRecord::KeepInRange(RangeFix& fix)
{
    fix.Clamp(_member, _count, 0, CountCeiling);
}

void BestTierRecord::KeepInRange(RangeFix& fix)
{
    // Clamping the smallest and largest int yields the lowest and highest tier the table allows,
    // so the range follows the table.
    fix.Clamp("_tier", _tier, Meta::BattleLevelRepository::Clamp(std::numeric_limits<int>::min()),
        Meta::BattleLevelRepository::Clamp(std::numeric_limits<int>::max()));
}

void BestScoreRecord::KeepInRange(RangeFix& fix)
{
    fix.Clamp("_score", _score, 0, CountCeiling);
}

void EquipSpellRecord::KeepInRange(RangeFix& fix)
{
    const std::vector<int> traits = Meta::TraitRepository::GetIds();
    // -1 means no spell and is valid without being in the table. Any other unknown id is reset to
    // it, because GetRecord would look that id up.
    if (_spell != -1 && std::find(traits.begin(), traits.end(), _spell) == traits.end()) {
        fix.Dropped("_spell " + std::to_string(_spell));
        _spell = -1;
    }
}

void OftenHeroRecord::KeepInRange(RangeFix& fix)
{
    const std::vector<int> heroes = Meta::CharacterRepository::GetIds();
    // Walks a copy of the keys, because Erase changes the collection during the loop.
    for (const int id : std::vector<int>(_selected.Keys())) {
        if (std::find(heroes.begin(), heroes.end(), id) == heroes.end()) {
            fix.Dropped("_selected " + std::to_string(id));
            _selected.Erase(id);
            continue;
        }
        // Find has a result here: the id came from the keys and was not erased.
        fix.Clamp("_selected", *_selected.Find(id), 0, CountCeiling);
    }
}

void PlayTimeRecord::AddRecord(int seconds)
{
    // AddWithin works on plain integers, so both times are passed as TimeSpan ticks. A sum below
    // zero is held at zero, and one above the ceiling at the ceiling.
    const auto added = AddWithin<Values::TimeSpan::rep>(
        _time.count(), Values::TimeSpan(std::chrono::seconds(seconds)).count(), 0, Ceiling().count());
    _time = Values::TimeSpan(added);
}

void PlayTimeRecord::KeepInRange(RangeFix& fix)
{
    auto ticks = _time.count();
    // Clamp changes an integer in place, so the ticks are copied out and written back.
    fix.Clamp("_time", ticks, Values::TimeSpan::rep { 0 }, Ceiling().count());
    _time = Values::TimeSpan(ticks);
}

void BestTierRecord::AddRecord(int record)
{
    // With 5 held, a 3 changes nothing and a 6 replaces it.
    _tier = std::max(_tier, record);
}
std::string BestTierRecord::GetRecord() const
{
    return Meta::BattleLevelRepository::Get(_tier).GetTierName();
}
void BestTierRecord::WriteOwn(Json& out) const
{
    out["_tier"] = _tier;
}
void BestTierRecord::ReadOwn(const Json& in)
{
    ReadMember(in, "_tier", _tier);
}

void BestScoreRecord::AddRecord(int record)
{
    _score = std::max(_score, record);
}
std::string BestScoreRecord::GetRecord() const
{
    return Meta::FormatThousands(_score);
}
void BestScoreRecord::WriteOwn(Json& out) const
{
    out["_score"] = _score;
}
void BestScoreRecord::ReadOwn(const Json& in)
{
    ReadMember(in, "_score", _score);
}

std::string EquipSpellRecord::GetRecord() const
{
    return _spell == -1 ? Meta::StringRepository::Get(noSpellText) : Meta::TraitRepository::Get(_spell).GetName();
}
RecordSprite EquipSpellRecord::GetRecordSprite() const
{
    return _spell == -1 ? RecordSprite {} : RecordSprite { RecordSprite::SpriteKind::Trait, _spell };
}
void EquipSpellRecord::WriteOwn(Json& out) const
{
    out["_spell"] = _spell;
}
void EquipSpellRecord::ReadOwn(const Json& in)
{
    ReadMember(in, "_spell", _spell);
}

void OftenHeroRecord::AddRecord(int record)
{
    // A hero seen for the first time gets an entry starting at 1.
    if (int* count = _selected.Find(record)) {
        *count = AddWithin(*count, 1, 0, CountCeiling);
    } else {
        _selected.Set(record, 1);
    }
}

int OftenHeroRecord::GetRecordInt() const
{
    int best = 0;
    int bestCount = 0;
    _selected.ForEach([&](int hero, int count) {
        // Strictly greater, so the hero visited first wins a tie: counts of 4, 7 and 7 give the
        // second. With no counts above zero the result stays 0, which GetRecord and
        // GetRecordSprite take as no hero.
        if (count > bestCount) {
            best = hero;
            bestCount = count;
        }
    });
    return best;
}

std::string OftenHeroRecord::GetRecord() const
{
    const int hero = GetRecordInt();
    return hero == 0 ? std::string() : Meta::CharacterRepository::GetName(hero);
}

RecordSprite OftenHeroRecord::GetRecordSprite() const
{
    const int hero = GetRecordInt();
    return hero == 0 ? RecordSprite {} : RecordSprite { RecordSprite::SpriteKind::Hero, hero };
}

void OftenHeroRecord::WriteOwn(Json& out) const
{
    Json selected = Json::object();
    // JSON object keys are text, so the id is written as a string; ReadOwn turns it back with
    // ParseKey.
    _selected.ForEach([&](int hero, int count) { selected[std::to_string(hero)] = count; });
    out["_selected"] = std::move(selected);
}

void OftenHeroRecord::ReadOwn(const Json& in)
{
    const Json* selected = FindObject(in, "_selected");
    if (selected == nullptr) {
        return;
    }
    // Saved counts replace the held ones rather than adding to them; a save without the member
    // leaves them alone.
    _selected.Clear();
    for (const auto& [key, value] : selected->items()) {
        if (!value.is_number_integer()) {
            throw SaveFormatError("a hero count of _selected is not a whole number");
        }
        _selected.Set(ParseKey(key), value.get<int>());
    }
}

std::string PlayTimeRecord::GetRecord() const
{
    using namespace std::chrono;
    // Taking whole days off first leaves less than 24 hours to split: 90061 seconds become 1 day,
    // 1 hour, 1 minute and 1 second. Parts that are zero are left out of the text.
    const auto wholeDays = floor<days>(_time);
    const date::hh_mm_ss<Values::TimeSpan> parts(_time - wholeDays);
    std::string text;
    if (wholeDays.count() > 0) {
        text += Meta::StringRepository::GetWithFormat(daysText, fmt::format(" {} ", wholeDays.count()));
    }
    if (parts.hours().count() > 0) {
        text += Meta::StringRepository::GetWithFormat(hoursText, fmt::format("{} ", parts.hours().count()));
    }
    if (parts.minutes().count() > 0) {
        text += Meta::StringRepository::GetWithFormat(minutesText, fmt::format("{} ", parts.minutes().count()));
    }
    if (parts.seconds().count() > 0) {
        text += Meta::StringRepository::GetWithFormat(secondsText, std::to_string(parts.seconds().count()));
    }
    // A time under one second skips all four parts, so a zero is shown instead of an empty text.
    if (text.empty()) {
        text = Meta::StringRepository::GetWithFormat(secondsText, std::string_view("0"));
    }
    return text;
}

int PlayTimeRecord::GetRecordInt() const
{
    // Drops the started minute: 119 seconds give 1. The ceiling keeps the result at or below
    // 16666666, well within an int.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(_time).count());
}

void PlayTimeRecord::WriteOwn(Json& out) const
{
    out["_time"] = Values::TimeSpanToText(_time);
}

void PlayTimeRecord::ReadOwn(const Json& in)
{
    const auto found = in.find("_time");
    // A missing member keeps the time already held, whereas one that is present but unreadable is
    // an error.
    if (found == in.end()) {
        return;
    }
    // A value that is not a string and a text that does not parse both end as an empty span, so
    // one check covers them.
    const auto span
        = found->is_string() ? Values::TimeSpanFromText(found->get_ref<const std::string&>()) : std::nullopt;
    if (!span) {
        throw SaveFormatError("_time holds " + found->dump() + ", not a time span");
    }
    _time = *span;
}

std::string WinRateRecord::GetRecord() const
{
    auto& records = UserDB::Record();
    const int wins = records.GetAsInt(RecordType::Win);
    const int matches = records.GetAsInt(RecordType::Draw) + records.GetAsInt(RecordType::Lose) + wins;
    // The cast makes this a floating-point division: 3 wins, 1 draw and 2 losses give 3 / 6 = 0.5,
    // where whole numbers would give 0. With no matches a dash is shown, which also avoids
    // dividing by zero.
    return matches == 0 ? std::string("-") : WholePercent(static_cast<double>(wins) / matches);
}

} // namespace Save
