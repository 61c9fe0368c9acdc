/*
 * Folds the events of a battle into one running 64-bit hash, so that two runs can be compared by a
 * single number. Each event method mixes its event number first and then its arguments in a fixed
 * order, all through the byte-wise Mix. The hash depends on order: the same events in another
 * sequence give another value, and so does any change to what a method mixes.
 */
#include "game/replay/BattleDigest.h"

#include "game/battle/session/DamageType.h"

#include <bit>

namespace Game::Replay {

namespace {

// The event's own number, so that equal arguments of different events differ.
enum class Event : std::uint64_t {
    // These numbers enter the hash. They count up from 1, so Hit is 2 and SpellCast is 14;
    // inserting an event in the middle shifts the later ones and changes their digests.
    Spawned = 1,
    Hit,
    Missed,
    Healed,
    SkillFired,
    BuffChanged,
    Frozen,
    Died,
    KingInvincible,
    GameOver,
    CardEntered,
    CardsMerged,
    CardPlayed,
    SpellCast,
};

std::uint64_t Number(Event event)
{
    return static_cast<std::uint64_t>(event);
}

std::uint64_t Number(int value)
{
    // Widened with its sign, so -1 goes in as eight 0xff bytes.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
}

} // namespace

void BattleDigest::Mix(std::uint64_t value)
{
    for (int byte = 0; byte < 8; ++byte) {
        // Shifts take the lowest byte first whatever the machine's byte order: 0x0102 feeds 02,
        // then 01, then six zeros.
        _hash ^= (value >> (byte * 8)) & 0xffU;
        // The unsigned product wraps modulo 2^64, as the FNV-1a step intends.
        _hash *= 0x100000001b3ULL;
    }
}

void BattleDigest::Mix(float value)
{
    // Mixes the exact bit pattern without rounding: 1.0 goes in as 0x3f800000, and even 0.0 and
    // -0.0 differ. The smallest drift in a calculation therefore shows.
    Mix(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
}

void BattleDigest::Mix(Battle::UnitTag unit)
{
    // The side goes in as well as the identifier, so equal identifiers on opposite sides stay
    // apart.
    Mix(static_cast<std::uint64_t>(unit.IsMine));
    Mix(Number(unit.Identifier));
}

void BattleDigest::Spawned(Battle::UnitTag unit, int characterId, int star, int level, float attack, float hp)
{
    Mix(Number(Event::Spawned));
    Mix(unit);
    Mix(Number(characterId));
    Mix(Number(star));
    Mix(Number(level));
    Mix(attack);
    Mix(hp);
}

void BattleDigest::Hit(Battle::UnitTag target, Battle::DamageType type, float amount, float hpLeft)
{
    Mix(Number(Event::Hit));
    Mix(target);
    Mix(Number(static_cast<int>(type)));
    Mix(amount);
    Mix(hpLeft);
}

void BattleDigest::Missed(Battle::UnitTag target)
{
    Mix(Number(Event::Missed));
    Mix(target);
}

void BattleDigest::Healed(Battle::UnitTag target, float amount, float hpLeft)
{
    Mix(Number(Event::Healed));
    Mix(target);
    Mix(amount);
    Mix(hpLeft);
}

void BattleDigest::SkillFired(Battle::UnitTag caster, int skillId)
{
    Mix(Number(Event::SkillFired));
    Mix(caster);
    Mix(Number(skillId));
}

void BattleDigest::BuffChanged(Battle::UnitTag target, Meta::SkillType kind, int sourceId, bool added, int inForce)
{
    Mix(Number(Event::BuffChanged));
    Mix(target);
    Mix(Number(static_cast<int>(kind)));
    Mix(Number(sourceId));
    // A bool takes a full eight bytes as 0 or 1, like the other values.
    Mix(static_cast<std::uint64_t>(added));
    Mix(Number(inForce));
}

void BattleDigest::Frozen(Battle::UnitTag target, float seconds)
{
    Mix(Number(Event::Frozen));
    Mix(target);
    Mix(seconds);
}

void BattleDigest::Died(Battle::UnitTag unit, bool isWin)
{
    Mix(Number(Event::Died));
    Mix(unit);
    Mix(static_cast<std::uint64_t>(isWin));
}

void BattleDigest::KingInvincible(bool isMine, bool isInvincible)
{
    Mix(Number(Event::KingInvincible));
    Mix(static_cast<std::uint64_t>(isMine));
    Mix(static_cast<std::uint64_t>(isInvincible));
}

void BattleDigest::GameOver(bool isWin, bool isForceOver)
{
    Mix(Number(Event::GameOver));
    Mix(static_cast<std::uint64_t>(isWin));
    Mix(static_cast<std::uint64_t>(isForceOver));
}

void BattleDigest::CardEntered(bool isMine, int characterId, int star, int slot)
{
    Mix(Number(Event::CardEntered));
    Mix(static_cast<std::uint64_t>(isMine));
    Mix(Number(characterId));
    Mix(Number(star));
    Mix(Number(slot));
}

void BattleDigest::CardsMerged(bool isMine, int slot, int star)
{
    Mix(Number(Event::CardsMerged));
    Mix(static_cast<std::uint64_t>(isMine));
    Mix(Number(slot));
    Mix(Number(star));
}

void BattleDigest::CardPlayed(bool isMine, int slot, int characterId, int star)
{
    // Without this number, slot 7, character 2, star 1 here would mix the same bytes as
    // CardEntered with character 7, star 2, slot 1.
    Mix(Number(Event::CardPlayed));
    Mix(static_cast<std::uint64_t>(isMine));
    Mix(Number(slot));
    Mix(Number(characterId));
    Mix(Number(star));
}

void BattleDigest::SpellCast(bool isMine, int spellId, float amount, int targets)
{
    Mix(Number(Event::SpellCast));
    Mix(static_cast<std::uint64_t>(isMine));
    Mix(Number(spellId));
    Mix(amount);
    // Only how many targets there were is mixed, not which units they were.
    Mix(Number(targets));
}

} // namespace Game::Replay
