/*
 * Turns the events of a match into records, and the records into text or counts on request. Each
 * event method calls Add, which stamps the time, and then fills the generic fields its kind uses.
 * Write reads those fields back by the same positions, so an event method and its case in Write
 * must change together. Word gives the event's name to both Write and Count, which keeps the
 * counts in step with the printed lines. Notes keep their text in a separate list and hold only an
 * index to it.
 */
#include "game/battle/harness/BattleLog.h"

#include "engine/core/Clock.h"
#include "game/battle/session/DamageType.h"

#include <fmt/format.h>

#include <charconv>
#include <iterator>

namespace Game::Battle {

namespace {

// A number with a fixed count of decimals, rounded as "{:.Nf}" rounds; std::to_chars
// does it several times faster, which counts over the thousands of hit lines of a
// long match.
class Fixed {
public:
    // Formats in the initializer: to_chars returns the end of what it wrote, and the distance from
    // the start is the length. 318 with one decimal gives "318.0" and a size of 5.
    Fixed(double value, int decimals)
        : _size(static_cast<std::size_t>(
            std::to_chars(_text, _text + sizeof _text, value, std::chars_format::fixed, decimals).ptr - _text))
    {
    }
    // The view points into this object's own buffer. In Write the temporaries last until the whole
    // format_to statement ends, which is long enough; a view kept beyond that would dangle.
    std::string_view View() const { return { _text, _size }; }

private:
    // Room for any float amount: the longest has a sign, 39 digits, a point and two decimals, 43
    // characters in all.
    char _text[64];
    std::size_t _size;
};

// Searches the enum's member table from the front, so the first name listed for a value wins; a
// value not in the table gives "?".
std::string_view SkillTypeName(Meta::SkillType kind)
{
    for (const auto& [name, value] : Meta::EnumMembers<Meta::SkillType>::Items) {
        if (value == kind) {
            return name;
        }
    }
    return "?";
}

} // namespace

std::string UnitName(UnitTag unit)
{
    // Kings are named by side alone, so they are sorted out before the identifier is used.
    if (unit.IsKing()) {
        return unit.IsMine ? "myKing" : "yourKing";
    }
    return fmt::format("{}#{}", unit.IsMine ? "mine" : "yours", unit.Identifier);
}

std::string_view DamageTypeName(DamageType type)
{
    switch (type) {
    case DamageType::Mine:
        return "Mine";
    case DamageType::Yours:
        return "Yours";
    case DamageType::Dot:
        return "Dot";
    case DamageType::Miss:
        return "Miss";
    case DamageType::Heal:
        return "Heal";
    case DamageType::Skill:
        return "Skill";
    case DamageType::Normal:
        return "Normal";
    }
    // Reached only by a value outside the cases above; with no default label, a compiler can warn
    // when a new type has no word.
    return "?";
}

// The returned reference points into the vector and holds only until the next Add, which may move
// the records. Fields the caller leaves alone keep their defaults.
BattleLog::Record& BattleLog::Add(Kind what)
{
    Record& record = _records.emplace_back();
    record.Time = _clock.Time();
    record.What = what;
    return record;
}

void BattleLog::Spawned(UnitTag unit, int characterId, int star, int level, float attack, float hp)
{
    Record& r = Add(Kind::Spawned);
    r.Unit = unit;
    r.Numbers[0] = characterId;
    r.Numbers[1] = star;
    r.Numbers[2] = level;
    r.Amounts[0] = attack;
    r.Amounts[1] = hp;
}

void BattleLog::Hit(UnitTag target, DamageType type, float amount, float hpLeft)
{
    Record& r = Add(Kind::Hit);
    r.Unit = target;
    r.Damage = type;
    r.Amounts[0] = amount;
    r.Amounts[1] = hpLeft;
}

void BattleLog::Missed(UnitTag target)
{
    Add(Kind::Missed).Unit = target;
}

void BattleLog::Healed(UnitTag target, float amount, float hpLeft)
{
    Record& r = Add(Kind::Healed);
    r.Unit = target;
    r.Amounts[0] = amount;
    r.Amounts[1] = hpLeft;
}

void BattleLog::SkillFired(UnitTag caster, int skillId)
{
    Record& r = Add(Kind::SkillFired);
    r.Unit = caster;
    r.Numbers[0] = skillId;
}

void BattleLog::BuffChanged(UnitTag target, Meta::SkillType kind, int sourceId, bool added, int inForce)
{
    Record& r = Add(Kind::BuffChanged);
    r.Unit = target;
    r.Skill = kind;
    r.Numbers[0] = sourceId;
    // Word reads this flag to choose "buff+" or "buff-", so gains and losses are counted apart.
    r.Flag = added;
    r.Numbers[1] = inForce;
}

void BattleLog::Frozen(UnitTag target, float seconds)
{
    Record& r = Add(Kind::Frozen);
    r.Unit = target;
    r.Amounts[0] = seconds;
}

void BattleLog::Died(UnitTag unit, bool isWin)
{
    Record& r = Add(Kind::Died);
    r.Unit = unit;
    // A win turns the word into "victory", so counting "die" leaves such units out.
    r.Flag = isWin;
}

void BattleLog::KingInvincible(bool isMine, bool isInvincible)
{
    Record& r = Add(Kind::KingInvincible);
    // The side travels in the unit tag because the flag is needed for on or off.
    r.Unit = UnitTag::King(isMine);
    r.Flag = isInvincible;
}

void BattleLog::GameOver(bool isWin, bool isForceOver)
{
    Record& r = Add(Kind::GameOver);
    r.Flag = isWin;
    // The flag already holds the result, so the second yes-or-no goes into a number: 1 prints as
    // "clock", 0 as "king".
    r.Numbers[0] = isForceOver ? 1 : 0;
}

void BattleLog::CardEntered(bool isMine, int characterId, int star, int slot)
{
    Record& r = Add(Kind::CardEntered);
    r.Flag = isMine;
    // The slot goes first although it is the last argument: Write prints this kind and CardPlayed
    // with one shared case, which expects slot, hero, star.
    r.Numbers[0] = slot;
    r.Numbers[1] = characterId;
    r.Numbers[2] = star;
}

void BattleLog::CardsMerged(bool isMine, int slot, int star)
{
    Record& r = Add(Kind::CardsMerged);
    r.Flag = isMine;
    r.Numbers[0] = slot;
    // With no hero to store, the star sits at index 1 here, not at 2 as for the other card events.
    r.Numbers[1] = star;
}

void BattleLog::CardPlayed(bool isMine, int slot, int characterId, int star)
{
    Record& r = Add(Kind::CardPlayed);
    r.Flag = isMine;
    r.Numbers[0] = slot;
    r.Numbers[1] = characterId;
    r.Numbers[2] = star;
}

void BattleLog::SpellCast(bool isMine, int spellId, float amount, int targets)
{
    Record& r = Add(Kind::SpellCast);
    r.Flag = isMine;
    r.Numbers[0] = spellId;
    r.Amounts[0] = amount;
    r.Numbers[1] = targets;
}

void BattleLog::Note(const std::string& text)
{
    // The size before the push is the index the text is about to get: the first note gets 0.
    // Pushing first would make every index one too high.
    Add(Kind::Note).Note = _notes.size();
    _notes.push_back(text);
}

std::string_view BattleLog::Word(const Record& record)
{
    switch (record.What) {
    case Kind::Spawned:
        return "spawn";
    case Kind::Hit:
        return "hit";
    case Kind::Missed:
        return "miss";
    case Kind::Healed:
        return "heal";
    case Kind::SkillFired:
        return "skill";
    case Kind::BuffChanged:
        return record.Flag ? "buff+" : "buff-";
    case Kind::Frozen:
        return "freeze";
    case Kind::Died:
        return record.Flag ? "victory" : "die";
    case Kind::KingInvincible:
        return "invincible";
    case Kind::GameOver:
        return "gameover";
    case Kind::CardEntered:
        return "card";
    case Kind::CardsMerged:
        return "merge";
    case Kind::CardPlayed:
        return "play";
    case Kind::SpellCast:
        return "spell";
    case Kind::Note:
        // A note has no fixed word; its text carries its own, which Count reads itself.
        break;
    }
    return {};
}

void BattleLog::Write(const Record& r, fmt::memory_buffer& out) const
{
    // The inserter and the direct append and push_back calls all add to the end of the same
    // buffer, so they can be mixed without disturbing the order.
    const auto to = std::back_inserter(out);
    out.append(Fixed(r.Time, 2).View());
    out.push_back(' ');
    const std::string_view word = Word(r);
    // Means a side only for the card and spell kinds; elsewhere the flag has another sense and
    // this value is not used.
    const std::string_view side = r.Flag ? "mine" : "yours";
    switch (r.What) {
    case Kind::Spawned:
        fmt::format_to(to, "{} {} hero={} star={} lv={} atk={} hp={}", word, UnitName(r.Unit), r.Numbers[0],
            r.Numbers[1], r.Numbers[2], Fixed(r.Amounts[0], 1).View(), Fixed(r.Amounts[1], 1).View());
        break;
    case Kind::Hit:
        fmt::format_to(to, "{} {} {} {} hp={}", word, UnitName(r.Unit), DamageTypeName(r.Damage),
            Fixed(r.Amounts[0], 1).View(), Fixed(r.Amounts[1], 1).View());
        break;
    case Kind::Missed:
    case Kind::Died:
        fmt::format_to(to, "{} {}", word, UnitName(r.Unit));
        break;
    case Kind::Healed:
        fmt::format_to(
            to, "{} {} {} hp={}", word, UnitName(r.Unit), Fixed(r.Amounts[0], 1).View(), Fixed(r.Amounts[1], 1).View());
        break;
    case Kind::SkillFired:
        fmt::format_to(to, "{} {} {}", word, UnitName(r.Unit), r.Numbers[0]);
        break;
    case Kind::BuffChanged:
        fmt::format_to(
            to, "{} {} {} from={} now={}", word, UnitName(r.Unit), SkillTypeName(r.Skill), r.Numbers[0], r.Numbers[1]);
        break;
    case Kind::Frozen:
        fmt::format_to(to, "{} {} {}s", word, UnitName(r.Unit), Fixed(r.Amounts[0], 1).View());
        break;
    case Kind::KingInvincible:
        fmt::format_to(to, "{} {} {}", word, UnitName(r.Unit), r.Flag ? "on" : "off");
        break;
    case Kind::GameOver:
        fmt::format_to(to, "{} {} {}", word, r.Flag ? "win" : "loss", r.Numbers[0] != 0 ? "clock" : "king");
        break;
    case Kind::CardEntered:
    case Kind::CardPlayed:
        fmt::format_to(to, "{} {} slot={} hero={} star={}", word, side, r.Numbers[0], r.Numbers[1], r.Numbers[2]);
        break;
    case Kind::CardsMerged:
        fmt::format_to(to, "{} {} slot={} star={}", word, side, r.Numbers[0], r.Numbers[1]);
        break;
    case Kind::SpellCast:
        // The amount gets two decimals here, where hits and heals get one: 0.15 stays "0.15" and
        // would otherwise read "0.2".
        fmt::format_to(to, "{} {} trait={} amount={} targets={}", word, side, r.Numbers[0],
            Fixed(r.Amounts[0], 2).View(), r.Numbers[1]);
        break;
    case Kind::Note:
        // The text goes out as given, so a note containing a line break takes up several lines yet
        // still counts as one record.
        out.append(std::string_view(_notes[r.Note]));
        break;
    }
    out.push_back('\n');
}

// Formats every record anew on each call and stores nothing; an empty log gives an empty string.
std::string BattleLog::Text() const
{
    fmt::memory_buffer out;
    for (const Record& record : _records) {
        Write(record, out);
    }
    return fmt::to_string(out);
}

int BattleLog::Count(std::string_view word) const
{
    int count = 0;
    for (const Record& record : _records) {
        if (record.What == Kind::Note) {
            // A note counts by its own first word, as its line reads.
            const std::string_view text = _notes[record.Note];
            // Without a space, find returns npos and substr takes the whole text. A note "hit by
            // script" adds to the count for "hit" just as a real hit does.
            if (text.substr(0, text.find(' ')) == word) {
                ++count;
            }
        } else if (Word(record) == word) {
            ++count;
        }
    }
    return count;
}

} // namespace Game::Battle
