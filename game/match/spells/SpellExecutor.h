#pragma once

namespace Engine {
class World;
}

namespace Game::Match {

class SpellEffect;

// Casts one spell for one side. The enemies are the other side's heroes registered
// at the moment the spell reaches them; Kings are never hit. One executor per spell
// slot, reused for every cast of that slot.
class SpellExecutor {
public:
    SpellExecutor(Engine::World& world, bool isMine)
        : _world(world)
        , _isMine(isMine)
    {
    }
    virtual ~SpellExecutor() = default;
    SpellExecutor(const SpellExecutor&) = delete;
    SpellExecutor& operator=(const SpellExecutor&) = delete;

    // Casts with strength `count`; the effect shown, or null when none could be made.
    virtual SpellEffect* ExecuteSpell(float count) = 0;
    // The trait id of the spell.
    virtual int SpellId() const = 0;
    bool IsMine() const { return _isMine; }

protected:
    // Opens the announcement for this spell.
    virtual void Announce() = 0;
    // The caster side's announcement popup: this spell's picture and the localised
    // spell name `textId`.
    void MakeSpellEffectUI(int textId);
    // Told to the battle's event sink: the spell reached `targets` heroes. Static,
    // for actions that may run after their executor is gone.
    static void ReportCast(Engine::World& world, bool isMine, int spellId, float amount, int targets);
    void ReportCast(float amount, int targets) { ReportCast(_world, _isMine, SpellId(), amount, targets); }

    Engine::World& _world;
    bool _isMine;
};

} // namespace Game::Match
