#pragma once

#include "engine/core/System.h"
#include "game/battle/skills/ISkillLane.h"

namespace Engine {
class World;
}

namespace Game::Battle {

// The lane skills fight on in a running battle: the world's unit registry for targets,
// Kings and saved buffs, the battle camera, the passive list among the saved views,
// and the battle's event sink. Install() hands it to the heroes' skills.
class RegistrySkillLane final : public Engine::System, public ISkillLane {
public:
    explicit RegistrySkillLane(Engine::World& world);

    // Makes the world's lane (once) and attaches it for every later summon.
    static RegistrySkillLane& Install(Engine::World& world);

    void ForEachFriendsDo(bool isMine, Meta::CharacterClass characterClass, const UnitAction& doIt) override;
    void ForEachFriendsDo(bool isMine, int exceptIdentifier, const UnitAction& doIt) override;
    bool ForEachEnemiesDo(bool isMine, bool isFront, int count, const UnitAction& doIt, bool checkKing) override;
    void AttackEnemyKing(bool isMine, float damage) override;

    bool AddBuff(bool isMine, int characterId, int id, int skillId) override;
    bool RemoveBuff(bool isMine, int characterId, int id, int skillId) override;

    void ShowPassiveSkill(int characterId, Meta::SkillType kind) override;
    void RemovePassiveSkill(Meta::SkillType kind) override;
    void FocusOn(ISkillUnit& target) override;

    void SkillFired(bool isMine, int identifier, int skillId) override;
    void GiveBuff(ISkillUnit& target, int sourceId, Meta::SkillType kind, float amount) override;
    void TakeBuff(ISkillUnit& target, int sourceId, Meta::SkillType kind) override;
};

} // namespace Game::Battle
