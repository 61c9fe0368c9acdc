#pragma once

#include "game/match/spells/SpellExecutor.h"

#include <memory>

namespace Game::Match {

// The poison cloud: `count` damage in 25 ticks of `count` / 25 over 5 s to every
// enemy hero present now, and to every enemy hero arriving in those 5 s for the
// ticks still to come (through the caster side's saved "PoisonCloud" effect).
class DotDamageSpellExecutor final : public SpellExecutor {
public:
    static constexpr int SpellTrait = 6;
    static constexpr int NameText = 4207;
    static constexpr const char* EffectName = "PoisonCloud";
    static constexpr const char* BuffName = "PoisonCloud";
    static constexpr int Ticks = 25;
    static constexpr float TickSeconds = 0.2F;
    static constexpr float CloudSeconds = 5.0F;

    using SpellExecutor::SpellExecutor;

    SpellEffect* ExecuteSpell(float count) override;
    int SpellId() const override { return SpellTrait; }
    // The ticks still to come of the last cast.
    int ExistTime() const { return *_existTime; }

protected:
    void Announce() override { MakeSpellEffectUI(NameText); }

private:
    // Shared with the saved effect and the timer, which may outlive this executor
    // (a random spell makes new executors at every cast).
    std::shared_ptr<int> _existTime = std::make_shared<int>(0);
};

} // namespace Game::Match
