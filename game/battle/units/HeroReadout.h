#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Game::Battle {

class Character;
class CharacterHolder;

// What the battle's hero panel shows of one hero at one moment: its live figures, and
// each buff and ailment in force with the seconds it has left (none for what lasts
// while its giver lives).
struct HeroReadout {
    enum class EffectKind { Guard, MoveSpeed, AttackSpeed, Attack, Frozen, Poisoned, RapidBurst };
    struct Effect {
        EffectKind Kind = EffectKind::Guard;
        // The percentage in force, or the attacks left of a rapid burst; 0 for ailments.
        int Amount = 0;
        std::optional<double> SecondsLeft;
        bool operator==(const Effect&) const = default;
    };

    int CharacterId = 0;
    bool IsMine = true;
    int Star = 1;
    int Level = 1;
    float Hp = 0;
    float MaxHp = 0;
    float Attack = 0;
    float AttacksPerSecond = 0;
    float MoveSpeed = 0;
    std::vector<Effect> Effects;

    // `holder` finds the heroes that gave the buffs; `now` is the world clock's time.
    static HeroReadout Of(const Character& hero, const CharacterHolder& holder, double now, float attackClipSeconds);

    // The panel's lines in the player's language: name and grade, hit points, figures,
    // then one line per effect.
    std::vector<std::string> Lines() const;
};

} // namespace Game::Battle
