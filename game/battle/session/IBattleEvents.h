#pragma once

#include "game/meta/Enums.h"

namespace Game::Battle {

enum class DamageType;

// Who an event is about: a hero by its side and registry identifier, or a side's King.
struct UnitTag {
    static constexpr int KingIdentifier = -1;

    bool IsMine = true;
    int Identifier = KingIdentifier;

    static constexpr UnitTag King(bool isMine) { return UnitTag { isMine, KingIdentifier }; }
    static constexpr UnitTag Hero(bool isMine, int identifier) { return UnitTag { isMine, identifier }; }
    constexpr bool IsKing() const { return Identifier == KingIdentifier; }
    bool operator==(const UnitTag&) const = default;
};

// What happens in a match, told as it happens by the units, the skills and the match
// session, so that a harness or a test can record it. Times are the world clock's at
// the call; amounts are the ones the player would read.
class IBattleEvents {
public:
    virtual ~IBattleEvents() = default;

    // A hero was set up and registered with the numbers it fights with.
    virtual void Spawned(UnitTag unit, int characterId, int star, int level, float attack, float hp) = 0;
    // A hit was taken: `amount` after fever and defence, `hpLeft` afterwards.
    virtual void Hit(UnitTag target, DamageType type, float amount, float hpLeft) = 0;
    // A hit that changed nothing (an invincible King).
    virtual void Missed(UnitTag target) = 0;
    virtual void Healed(UnitTag target, float amount, float hpLeft) = 0;
    virtual void SkillFired(UnitTag caster, int skillId) = 0;
    // A buff from `sourceId` was added to or removed from `target`; `inForce` is the
    // strongest amount of that kind afterwards (0 when none is left).
    virtual void BuffChanged(UnitTag target, Meta::SkillType kind, int sourceId, bool added, int inForce) = 0;
    virtual void Frozen(UnitTag target, float seconds) = 0;
    virtual void Died(UnitTag unit, bool isWin) = 0;
    virtual void KingInvincible(bool isMine, bool isInvincible) = 0;
    virtual void GameOver(bool isWin, bool isForceOver) = 0;

    // The cards of the two sides' rows. The player's cards carry a hero; the
    // opponent's are star grades only (hero 0), its hero chosen when the card is
    // played. A card that joins the opponent's last card is told as that card.
    virtual void CardEntered(bool /*isMine*/, int /*characterId*/, int /*star*/, int /*slot*/) { }
    // The card at `slot` took in its right neighbour and now has `star` stars.
    virtual void CardsMerged(bool /*isMine*/, int /*slot*/, int /*star*/) { }
    // `characterId` is 0 for an opponent card, whose hero is yet to be drawn.
    virtual void CardPlayed(bool /*isMine*/, int /*slot*/, int /*characterId*/, int /*star*/) { }
    // A spell of trait `spellId` with strength `amount` reached `targets` heroes now.
    virtual void SpellCast(bool /*isMine*/, int /*spellId*/, float /*amount*/, int /*targets*/) { }
};

} // namespace Game::Battle
