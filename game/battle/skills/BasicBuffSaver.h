#pragma once

#include "engine/core/Fatal.h"
#include "game/battle/skills/BuffKind.h"
#include "game/battle/skills/SlotOrderedMap.h"
#include "game/meta/SkillMeta.h"
#include "game/meta/SkillRepository.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace Game::Battle {

// Effects kept for one side so that heroes arriving later receive them: the lasting
// skills of living heroes (by giving hero, as skill ids) and spell effects (by name).
// `Unit` offers CharacterClass() and AddBuff(id, kind, amount).
template <typename Unit> class BasicBuffSaver {
public:
    using SkillLookup = std::function<const Meta::SkillMeta&(int skillId)>;
    using SpellAction = std::function<void(Unit&)>;

    // Skill rows come from the design tables unless a test hands in its own.
    BasicBuffSaver()
        : BasicBuffSaver([](int skillId) -> const Meta::SkillMeta& { return Meta::SkillRepository::Get(skillId); })
    {
    }
    explicit BasicBuffSaver(SkillLookup lookup)
        : _lookup(std::move(lookup))
    {
    }

    // True when this is now the only saved buff of the skill's kind.
    bool AddBuff(int id, int skillId)
    {
        BuffList& list = GetBuffList(skillId);
        if (!list.Insert(id, skillId)) {
            Engine::Fatal("Saved buff source {} already holds a buff of skill {}'s kind", id, skillId);
        }
        return list.Size() == 1;
    }

    // True when `id` was saved and no buff of the skill's kind remains.
    bool RemoveBuff(int id, int skillId)
    {
        BuffList& list = GetBuffList(skillId);
        return list.Erase(id) && list.Empty();
    }

    // Fails when `buffName` is already saved: one spell effect of a name per side at a time.
    void AddBuff(const std::string& buffName, SpellAction action)
    {
        if (!_spellBuff.Insert(buffName, std::move(action))) {
            Engine::Fatal("Spell effect \"{}\" is already saved for this side", buffName);
        }
    }

    void RemoveBuff(const std::string& buffName) { _spellBuff.Erase(buffName); }

    // Own side (`isFriend`): the saved skills whose rows target the newcomer, kinds in
    // BuffKinds order. Other side: every saved spell effect.
    void AdjustTo(bool isFriend, Unit& character) const
    {
        if (!isFriend) {
            _spellBuff.ForEach([&](const std::string&, const SpellAction& action) { action(character); });
            return;
        }
        for (std::size_t kind = 0; kind < BuffKinds.size(); ++kind) {
            _lists[kind].ForEach([&](int id, int skillId) {
                const Meta::SkillMeta& skill = _lookup(skillId);
                if (skill.IsTarget(character.CharacterClass())) {
                    Give(character, id, BuffKinds[kind], static_cast<float>(skill.SkillAmount));
                }
            });
        }
    }

    // Empties the skill lists; spell effects are removed only by their spells.
    void Clear()
    {
        for (BuffList& list : _lists) {
            list.Clear();
        }
    }

    // A new match: no spell of the last one reaches its heroes.
    void ClearSpellEffects() { _spellBuff.Clear(); }
    bool HasSpellEffect(const std::string& buffName) const { return _spellBuff.Find(buffName) != nullptr; }

protected:
    // A saved skill's buff handed to a newcomer.
    virtual void Give(Unit& character, int id, Meta::SkillType kind, float amount) const
    {
        character.AddBuff(id, kind, amount);
    }

private:
    using BuffList = SlotOrderedMap<int, int>;

    BuffList& GetBuffList(int skillId) { return _lists[BuffKindIndex(_lookup(skillId).SkillType)]; }

    SkillLookup _lookup;
    // Indexed as BuffKinds: defence, move speed, attack speed, attack.
    std::array<BuffList, 4> _lists;
    SlotOrderedMap<std::string, SpellAction> _spellBuff;
};

} // namespace Game::Battle
