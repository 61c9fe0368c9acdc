#pragma once

#include "game/save/BattleData.h"
#include "game/save/BuyData.h"
#include "game/save/CurrencyData.h"
#include "game/save/HeroDataList.h"
#include "game/save/LevelData.h"
#include "game/save/MissionData.h"
#include "game/save/RecordData.h"
#include "game/save/TraitPointDataList.h"

namespace Services {
class IClock;
} // namespace Services

namespace Save {

class RangeFix;

// Everything the game remembers about the player.
class SaveData {
public:
    static constexpr int CurrentVersion = 2;

    // A new player, every record initialised in dependency order.
    void InitUserData(const Services::IClock& timeAPI, bool isGoogleLogin);
    // Brings an older save up to the current version.
    void VersionCheck();
    void GoogleLogin() { _isGoogleLogin = true; }
    bool IsGoogle() const { return _isGoogleLogin; }
    int Version() const { return _version; }

    HeroDataList& GetHeroes() { return _heroes; }
    BattleData& GetBattle() { return _battle; }
    LevelData& GetLevel() { return _level; }
    CurrencyData& GetCurrency() { return _currency; }
    TraitPointDataList& GetPoints() { return _traitPoints; }
    MissionData& GetProgress() { return _mission; }
    RecordData& GetRecord() { return _record; }
    BuyData& GetBuy() { return _buy; }

    Json ToJson() const;
    // Overlays a saved state on this one (a new player): members the save lacks keep
    // their values. Throws on a member of the wrong shape.
    void FromJson(const Json& in);
    // Brings loaded values into range (see RangeFix).
    void KeepInRange(RangeFix& fix);

private:
    int _version = CurrentVersion;
    bool _isGoogleLogin = false;
    HeroDataList _heroes;
    BattleData _battle;
    LevelData _level;
    CurrencyData _currency;
    TraitPointDataList _traitPoints;
    MissionData _mission;
    RecordData _record;
    BuyData _buy;
};

} // namespace Save
