#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/battle/core/MatchFlow.h"
#include "game/match/random/WorldDraws.h"

#include <array>
#include <memory>
#include <optional>

namespace Meta {
struct AIMeta;
}

namespace Game::Match {

class IMatchDraws;
class SpellEffect;
class SpellExecutor;

// The opponent's traits, drawn from its AI row's three lists at the start, and its
// spells: the unit registry asks CanUseSpell when the player has put enough heroes
// on the lane, and UseSpell casts and starts the cool-down.
class AITraitManager final : public Engine::Component, public Battle::IAITraitManager {
public:
    static constexpr int DoubleSpellTrait = 11;
    static constexpr int TwoSpellsTrait = 13;

    AITraitManager();
    ~AITraitManager() override;

    void Awake() override;
    // Closes the effects of the last cast that still show: the scene is going.
    void OnDisable() override;

    void SetDraws(IMatchDraws& draws) { _draws = &draws; }
    void SetTrait(const Meta::AIMeta& ai);

    bool HaveTrait(int traitId) const override;
    bool CanUseSpell() const override { return _canUseSpell; }
    // Casts when it can (true), and starts the cool-down.
    bool CheckSpell();
    void UseSpell() override { CheckSpell(); }

    // Slot 0 the first spell, 1 and 2 traits, 3 the second spell or 0.
    const std::array<int, 4>& Traits() const { return _trait; }
    // Whole seconds: the Base cool-down, twice that with trait 11.
    int CoolTime() const;

private:
    Engine::Routine SpellCoolTimeChecker();
    float SlotValue(int slot) const;

    std::optional<WorldDraws> _worldDraws;
    IMatchDraws* _draws = nullptr;
    std::array<int, 4> _trait {};
    int _spellLevel = 0;
    std::unique_ptr<SpellExecutor> _spellExecutor1;
    std::unique_ptr<SpellExecutor> _spellExecutor2;
    Engine::Ref<SpellEffect> _effect1;
    Engine::Ref<SpellEffect> _effect2;
    bool _canUseSpell = false;
};

} // namespace Game::Match
