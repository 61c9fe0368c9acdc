/*
 * Keeps the heroes of both sides and answers who is a friend or an enemy of a given side. A
 * newcomer passes through Add, which registers it, hands it the effects both savers hold and may
 * then set off the opponent's spell. The enumerations either walk one side's map directly or work
 * on a list chosen by SelectEnemies.
 */
#include "game/battle/units/CharacterHolder.h"

#include "engine/core/World.h"
#include "game/battle/units/BuffSaver.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/EnemySelection.h"
#include "game/battle/units/IAITraitManager.h"
#include "game/battle/units/King.h"
#include "game/meta/BaseRepository.h"

namespace Game::Battle {

CharacterHolder::CharacterHolder(Engine::World& world)
    : System(world)
    , _myBuffSaver(std::make_unique<BuffSaver>())
    , _yourBuffSaver(std::make_unique<BuffSaver>())
    , _laneCameraAim(world)
{
}

CharacterHolder::~CharacterHolder() = default;

CharacterHolder& CharacterHolder::Instance(Engine::World& world)
{
    return world.GetSystem<CharacterHolder>();
}

void CharacterHolder::Add(bool isMine, int id, Character& character)
{
    (isMine ? _mines : _yours).Add(id, character);
    // A count of 1 after the insertion means the side was empty, so a camera in follow mode had no
    // hero of the player's to follow until now.
    if (isMine && _mines.Count() == 1 && AimButton().IsFollowMode()) {
        AimButton().FollowCharacter();
    }
    // The saved effects come first: a spell that this newcomer triggers saves its own
    // effect for later arrivals and reaches the newcomer as one of those present.
    _myBuffSaver->AdjustTo(isMine, character);
    // Each saver is told whether the newcomer is on its own side: for an opponent hero the
    // player's saver gets false and this one gets true.
    _yourBuffSaver->AdjustTo(!isMine, character);
    // With a drawn count of 3, the spell becomes possible when a player hero arrives and at least
    // three are registered, fallen ones still playing their death included. If CanUseSpell
    // refuses, the count stays as it is and the next player arrival tries again.
    if (isMine && _mines.Count() >= _yourSpellNeedFriendCount && _aiTraitManager != nullptr
        && _aiTraitManager->CanUseSpell()) {
        _aiTraitManager->UseSpell();
        SetYourSpellNeedFriendCount();
    }
}

void CharacterHolder::Remove(bool isMine, int id)
{
    (isMine ? _mines : _yours).Remove(id);
}

// The Kings, the spell caster and the aim button are left as they are.
void CharacterHolder::Clear()
{
    _mines.Clear();
    _yours.Clear();
    _myBuffSaver->Clear();
    _yourBuffSaver->Clear();
    _myBuffSaver->ClearSpellEffects();
    _yourBuffSaver->ClearSpellEffects();
    SetYourSpellNeedFriendCount();
}

void CharacterHolder::SetYourSpellNeedFriendCount()
{
    _yourSpellNeedFriendCount = Meta::BaseRepository::GetRandomNumberOfFriendToExecuteSpell();
}

void CharacterHolder::SetKing(bool isMine, King& king)
{
    (isMine ? _myKing : _yourKing) = Engine::Ref<King>(&king);
}

bool CharacterHolder::AmIWin() const
{
    // Neither King is tested for null, so both must have started. Equal hit points count as the
    // player's win: 500 against 500 gives true.
    return MyKing()->GetHp() >= YourKing()->GetHp();
}

void CharacterHolder::ForEachFriendsDo(bool isMine, Meta::CharacterClass characterClass, const Action& doIt) const
{
    Side(isMine).ForEach([&](int, Character& friendUnit) {
        if (friendUnit.CharacterClass() == characterClass) {
            doIt(friendUnit);
        }
    });
}

void CharacterHolder::ForEachFriendsDo(bool isMine, const Character* exception, const Action& doIt) const
{
    Side(isMine).ForEach([&](int, Character& friendUnit) {
        // Compared by address, so a null exception leaves nobody out.
        if (&friendUnit != exception) {
            doIt(friendUnit);
        }
    });
}

void CharacterHolder::ForEachEnemiesDo(bool isMine, const Action& doIt) const
{
    Side(!isMine).ForEach([&](int, Character& enemy) { doIt(enemy); });
}

void CharacterHolder::ForEachEnemiesDoTestCheckFirst(
    bool isMine, const std::function<void(Character&, bool)>& doIt) const
{
    bool isFirst = true;
    Side(!isMine).ForEach([&](int, Character& enemy) {
        doIt(enemy, isFirst);
        isFirst = false;
    });
}

bool CharacterHolder::ForEachEnemiesDo(bool isMine, bool isFront, int count, const Action& doIt, bool checkKing) const
{
    // The list is fixed before the first action runs, so an enemy killed by an earlier action is
    // still visited; Attacked returns false for it.
    const std::vector<Character*> enemies = GetEnemies(isMine, isFront, count);
    if (checkKing && enemies.empty()) {
        return false;
    }
    for (Character* enemy : enemies) {
        doIt(*enemy);
    }
    return true;
}

std::vector<Character*> CharacterHolder::GetEnemies(bool isMine, bool isFront, int count) const
{
    return SelectEnemies(Side(!isMine), isMine, isFront, count);
}

Character* CharacterHolder::GetFirstMine() const
{
    // Asked from the opponent's side: false makes the player's heroes the enemies, and one is
    // taken from the front.
    const std::vector<Character*> front = GetEnemies(false, true, 1);
    return front.empty() ? nullptr : front.front();
}

bool CharacterHolder::AddBuff(bool isMine, int, int id, int skillId)
{
    return Saver(isMine).AddBuff(id, skillId);
}

bool CharacterHolder::RemoveBuff(bool isMine, int, int id, int skillId)
{
    return Saver(isMine).RemoveBuff(id, skillId);
}

void CharacterHolder::AddBuff(bool isMine, const std::string& buffName, Action toDo)
{
    Saver(isMine).AddBuff(buffName, std::move(toDo));
}

void CharacterHolder::RemoveBuff(bool isMine, const std::string& buffName)
{
    Saver(isMine).RemoveBuff(buffName);
}

bool CharacterHolder::HasBuff(bool isMine, const std::string& buffName) const
{
    // Looks at spell effects only; saved skill buffs are not found by name.
    return Saver(isMine).HasSpellEffect(buffName);
}

} // namespace Game::Battle
