#pragma once

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "game/battle/units/LaneCameraAim.h"
#include "game/battle/units/SlotMap.h"
#include "game/meta/Enums.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Game::Battle {

class BuffSaver;
class Character;
class IAITraitManager;
class King;

// The registry of every unit on the lane: the heroes of both sides by identifier, the
// two Kings and the side-wide saved buffs, with the enumerations that skills, spells
// and the opponent ask. Friends of `isMine` are that side's heroes, enemies the other
// side's; Kings are never enumerated. A Dead hero stays registered until its death
// animation ends, and only the GetEnemies-based operations skip it. One per game.
//
// The maps are never changed while an enumeration runs: heroes are added by their
// set-up and removed at the end of their death animation, never from a `doIt`.
class CharacterHolder final : public Engine::System {
public:
    using Action = std::function<void(Character&)>;

    explicit CharacterHolder(Engine::World& world);
    ~CharacterHolder() override;

    static CharacterHolder& Instance(Engine::World& world);

    // Fatal when `id` is already in that side's map. Applies the player's saver, then
    // the opponent's (the newcomer's own side's skill buffs, the other side's spell
    // effects), and only then may a player newcomer trigger the opponent's spell.
    void Add(bool isMine, int id, Character& character);
    void Remove(bool isMine, int id);
    // Empties both maps and both savers, skill buffs and spell effects; draws a new
    // spell count.
    void Clear();
    void SetYourSpellNeedFriendCount();
    int GetYourSpellNeedFriendCount() const { return _yourSpellNeedFriendCount; }
    int GetCount(bool isMine) const { return Side(isMine).Count(); }
    Character* Find(bool isMine, int id) const { return Side(isMine).Find(id); }

    void SetKing(bool isMine, King& king);
    // Null before that side's King has started, and once its scene is gone.
    King* GetKing(bool isMine) const { return (isMine ? _myKing : _yourKing).Get(); }
    King* MyKing() const { return _myKing.Get(); }
    King* YourKing() const { return _yourKing.Get(); }
    // True when the player's King has at least the opponent King's hit points.
    bool AmIWin() const;

    void ForEachFriendsDo(bool isMine, Meta::CharacterClass characterClass, const Action& doIt) const;
    void ForEachFriendsDo(bool isMine, const Character* exception, const Action& doIt) const;
    void ForEachEnemiesDo(bool isMine, const Action& doIt) const;
    // `doIt`'s second argument is true for the first unit enumerated only.
    void ForEachEnemiesDoTestCheckFirst(bool isMine, const std::function<void(Character&, bool)>& doIt) const;
    // Over GetEnemies(isMine, isFront, count); false only when `checkKing` and no
    // living enemy was found.
    bool ForEachEnemiesDo(bool isMine, bool isFront, int count, const Action& doIt, bool checkKing) const;
    std::vector<Character*> GetEnemies(bool isMine, bool isFront, int count) const;
    // The player's most advanced living hero.
    Character* GetFirstMine() const;

    // Saved hero-skill buffs; the results are the saver's (first of its kind, last of
    // its kind gone). `characterId` is the saving hero's id, for the passive list.
    bool AddBuff(bool isMine, int characterId, int id, int skillId);
    bool RemoveBuff(bool isMine, int characterId, int id, int skillId);
    // Saved spell effects that later arrivals of the other side receive.
    void AddBuff(bool isMine, const std::string& buffName, Action toDo);
    void RemoveBuff(bool isMine, const std::string& buffName);
    bool HasBuff(bool isMine, const std::string& buffName) const;

    // The opponent's spell caster while a match runs, and the camera's aim button.
    void SetAITraitManager(IAITraitManager* aiTraitManager) { _aiTraitManager = aiTraitManager; }
    void SetAimButton(IAimButton* aimButton) { _aimButton = aimButton; }
    // The aim button while one is set, else the lane camera's own aim.
    IAimButton& AimButton() { return _aimButton != nullptr ? *_aimButton : _laneCameraAim; }

private:
    const SlotMap<Character>& Side(bool isMine) const { return isMine ? _mines : _yours; }
    BuffSaver& Saver(bool isMine) const { return isMine ? *_myBuffSaver : *_yourBuffSaver; }

    Engine::Ref<King> _myKing;
    Engine::Ref<King> _yourKing;
    SlotMap<Character> _mines;
    SlotMap<Character> _yours;
    std::unique_ptr<BuffSaver> _myBuffSaver;
    std::unique_ptr<BuffSaver> _yourBuffSaver;
    int _yourSpellNeedFriendCount = 0;
    IAITraitManager* _aiTraitManager = nullptr;
    IAimButton* _aimButton = nullptr;
    LaneCameraAim _laneCameraAim;
};

} // namespace Game::Battle
