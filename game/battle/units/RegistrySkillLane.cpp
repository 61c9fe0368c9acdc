/*
 * Carries out what skills ask of the lane by passing each request to the system of the same world
 * that can serve it: the unit registry, the battle events, the passive list or the camera. It
 * holds no state of its own and looks its targets up on every call. Install() has to run before
 * heroes are summoned, since they take their lane from SkillLaneSlot. Requests whose King, view or
 * camera is absent are dropped silently.
 */
#include "game/battle/units/RegistrySkillLane.h"

#include "engine/core/World.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/skills/PassiveListView.h"
#include "game/battle/units/BuffReport.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/King.h"
#include "game/battle/units/SkillLaneSlot.h"
#include "game/ui/popups/ViewMaker.h"
#include "game/ui/widgets/CameraDrag.h"

namespace Game::Battle {

namespace {

// A skill's camera jump starts without delay.
constexpr double FocusDelay = 0;

PassiveListView* PassiveList(Engine::World& world)
{
    // Exists() is asked first so that Instance() is never reached in a world without a view maker;
    // both passive skill calls then do nothing.
    if (!::UI::ViewMaker::Exists(world)) {
        return nullptr;
    }
    return ::UI::ViewMaker::Instance(world).GetView<PassiveListView>(PassiveListView::ViewName);
}

} // namespace

RegistrySkillLane::RegistrySkillLane(Engine::World& world)
    : System(world)
{
}

RegistrySkillLane& RegistrySkillLane::Install(Engine::World& world)
{
    RegistrySkillLane& lane = world.GetSystem<RegistrySkillLane>();
    // The slot keeps a bare pointer, so this system has to outlive the attachment. Installing
    // again attaches the same lane once more.
    world.GetSystem<SkillLaneSlot>().Attach(&lane);
    return lane;
}

void RegistrySkillLane::ForEachFriendsDo(bool isMine, Meta::CharacterClass characterClass, const UnitAction& doIt)
{
    CharacterHolder::Instance(GetWorld()).ForEachFriendsDo(isMine, characterClass, doIt);
}

void RegistrySkillLane::ForEachFriendsDo(bool isMine, int exceptIdentifier, const UnitAction& doIt)
{
    CharacterHolder& holder = CharacterHolder::Instance(GetWorld());
    // The exception is looked up on the same side as the friends, so the identifier must belong to
    // a unit of that side.
    holder.ForEachFriendsDo(isMine, holder.Find(isMine, exceptIdentifier), doIt);
}

bool RegistrySkillLane::ForEachEnemiesDo(bool isMine, bool isFront, int count, const UnitAction& doIt, bool checkKing)
{
    return CharacterHolder::Instance(GetWorld()).ForEachEnemiesDo(isMine, isFront, count, doIt, checkKing);
}

void RegistrySkillLane::AttackEnemyKing(bool isMine, float damage)
{
    // The flag names the attacker's side, so it is flipped to find the target: true hits the
    // opponent's King, false the player's.
    if (King* king = CharacterHolder::Instance(GetWorld()).GetKing(!isMine)) {
        king->Attacked(damage, DamageType::Skill);
    }
}

bool RegistrySkillLane::AddBuff(bool isMine, int characterId, int id, int skillId)
{
    return CharacterHolder::Instance(GetWorld()).AddBuff(isMine, characterId, id, skillId);
}

bool RegistrySkillLane::RemoveBuff(bool isMine, int characterId, int id, int skillId)
{
    return CharacterHolder::Instance(GetWorld()).RemoveBuff(isMine, characterId, id, skillId);
}

void RegistrySkillLane::ShowPassiveSkill(int characterId, Meta::SkillType kind)
{
    if (PassiveListView* list = PassiveList(GetWorld())) {
        list->AddPassiveSkill(characterId, kind);
    }
}

void RegistrySkillLane::RemovePassiveSkill(Meta::SkillType kind)
{
    if (PassiveListView* list = PassiveList(GetWorld())) {
        list->RemovePassiveSkill(kind);
    }
}

void RegistrySkillLane::FocusOn(ISkillUnit& target)
{
    ::UI::CameraDrag* camera = ::UI::CameraDrag::Instance(GetWorld());
    // Only a Character can be focused on; for another kind of skill unit the cast gives null and
    // the camera is not moved.
    auto* hero = dynamic_cast<Character*>(&target);
    if (camera != nullptr && hero != nullptr) {
        camera->ForceDrag(hero->GetGameObject(), FocusDelay);
    }
}

void RegistrySkillLane::SkillFired(bool isMine, int identifier, int skillId)
{
    BattleEvents::Of(GetWorld()).SkillFired(UnitTag::Hero(isMine, identifier), skillId);
}

void RegistrySkillLane::GiveBuff(ISkillUnit& target, int sourceId, Meta::SkillType kind, float amount)
{
    // Heroes get their buffs through the reporting function, other units through the lane's
    // default handling.
    if (auto* hero = dynamic_cast<Character*>(&target)) {
        GiveReportedBuff(*hero, sourceId, kind, amount);
    } else {
        ISkillLane::GiveBuff(target, sourceId, kind, amount);
    }
}

void RegistrySkillLane::TakeBuff(ISkillUnit& target, int sourceId, Meta::SkillType kind)
{
    // Makes the same choice as GiveBuff(), so a unit's buff is given and taken along matching
    // paths.
    if (auto* hero = dynamic_cast<Character*>(&target)) {
        TakeReportedBuff(*hero, sourceId, kind);
    } else {
        ISkillLane::TakeBuff(target, sourceId, kind);
    }
}

} // namespace Game::Battle
