#pragma once

#include "engine/core/Component.h"
#include "game/battle/core/MatchFlow.h"
#include "game/match/opponent/OpponentFactory.h"

namespace Game::Battle {
struct BattleHud;
struct BattleLane;
} // namespace Game::Battle

namespace Game::Match {

class IMatchDraws;

// A battle lane made into a match against the real opponent: the opponent's
// summoning and spells, and on the battle screen the player's spell panel and the
// info bar of both sides. Kept on
// the lane's root, so its collaborators live as long as the scene.
class MatchDressing final : public Engine::Component, private Battle::IBattlePopups {
public:
    static constexpr const char* SpellViewTemplate = "SpellView";
    static constexpr const char* InfoTemplate = "BattleInfo";

    struct Options {
        // The opponent's draws and the player's random spell's; the game's
        // generator when null.
        IMatchDraws* OpponentDraws = nullptr;
        IMatchDraws* SpellDraws = nullptr;
        // Spell announcements on the battle screen (needs the popup components).
        bool Announce = false;
    };

    static MatchDressing& Dress(
        Engine::World& world, const Battle::BattleLane& lane, Battle::BattleHud& hud, Options options);

private:
    // The match start shows the spell button; the other popups are not this one's.
    void OpenMatching() override { }
    void OpenFeverMode() override { }
    void OpenResult(bool) override { }
    void StartSpellButton(Engine::GameObject* spellView) override;

    OpponentFactory _opponent;
};

} // namespace Game::Match
