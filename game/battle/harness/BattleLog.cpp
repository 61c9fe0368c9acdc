#include "game/battle/harness/BattleLog.h"

#include "engine/core/Clock.h"
#include "game/battle/session/DamageType.h"

#include <fmt/format.h>

#include <charconv>

namespace Game::Battle {

namespace {

// A number with a fixed count of decimals, rounded as "{:.Nf}" rounds; std::to_chars
// does it several times faster, which counts over the thousands of hit lines of a
// long match.
class Fixed {
public:
    Fixed(double value, int decimals)
        : _size(static_cast<std::size_t>(
            std::to_chars(_text, _text + sizeof _text, value, std::chars_format::fixed, decimals).ptr - _text))
    {
    }
    std::string_view View() const { return { _text, _size }; }

private:
    char _text[64];
    std::size_t _size;
};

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
    return "?";
}

void BattleLog::Spawned(UnitTag unit, int characterId, int star, int level, float attack, float hp)
{
    Add("spawn {} hero={} star={} lv={} atk={} hp={}", UnitName(unit), characterId, star, level,
        Fixed(attack, 1).View(), Fixed(hp, 1).View());
}

void BattleLog::Hit(UnitTag target, DamageType type, float amount, float hpLeft)
{
    Add("hit {} {} {} hp={}", UnitName(target), DamageTypeName(type), Fixed(amount, 1).View(), Fixed(hpLeft, 1).View());
}

void BattleLog::Missed(UnitTag target)
{
    Add("miss {}", UnitName(target));
}

void BattleLog::Healed(UnitTag target, float amount, float hpLeft)
{
    Add("heal {} {} hp={}", UnitName(target), Fixed(amount, 1).View(), Fixed(hpLeft, 1).View());
}

void BattleLog::SkillFired(UnitTag caster, int skillId)
{
    Add("skill {} {}", UnitName(caster), skillId);
}

void BattleLog::BuffChanged(UnitTag target, Meta::SkillType kind, int sourceId, bool added, int inForce)
{
    Add("buff{} {} {} from={} now={}", added ? '+' : '-', UnitName(target), SkillTypeName(kind), sourceId, inForce);
}

void BattleLog::Frozen(UnitTag target, float seconds)
{
    Add("freeze {} {}s", UnitName(target), Fixed(seconds, 1).View());
}

void BattleLog::Died(UnitTag unit, bool isWin)
{
    Add("{} {}", isWin ? "victory" : "die", UnitName(unit));
}

void BattleLog::KingInvincible(bool isMine, bool isInvincible)
{
    Add("invincible {} {}", UnitName(UnitTag::King(isMine)), isInvincible ? "on" : "off");
}

void BattleLog::GameOver(bool isWin, bool isForceOver)
{
    Add("gameover {} {}", isWin ? "win" : "loss", isForceOver ? "clock" : "king");
}

void BattleLog::CardEntered(bool isMine, int characterId, int star, int slot)
{
    Add("card {} slot={} hero={} star={}", isMine ? "mine" : "yours", slot, characterId, star);
}

void BattleLog::CardsMerged(bool isMine, int slot, int star)
{
    Add("merge {} slot={} star={}", isMine ? "mine" : "yours", slot, star);
}

void BattleLog::CardPlayed(bool isMine, int slot, int characterId, int star)
{
    Add("play {} slot={} hero={} star={}", isMine ? "mine" : "yours", slot, characterId, star);
}

void BattleLog::SpellCast(bool isMine, int spellId, float amount, int targets)
{
    Add("spell {} trait={} amount={} targets={}", isMine ? "mine" : "yours", spellId, Fixed(amount, 2).View(), targets);
}

void BattleLog::Note(const std::string& text)
{
    Add("{}", text);
}

int BattleLog::Count(std::string_view word) const
{
    int count = 0;
    std::string_view rest(_text.data(), _text.size());
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        const std::size_t space = line.find(' ');
        if (line.compare(space + 1, word.size(), word) == 0
            && (line.size() == space + 1 + word.size() || line[space + 1 + word.size()] == ' ')) {
            ++count;
        }
    }
    return count;
}

void BattleLog::Stamp()
{
    const Fixed stamp(_clock.Time(), 2);
    _text.append(stamp.View());
    _text.push_back(' ');
}

} // namespace Game::Battle
