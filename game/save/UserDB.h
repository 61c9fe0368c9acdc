#pragma once

#include "game/save/BattleRepository.h"
#include "game/save/BuyRepository.h"
#include "game/save/CurrencyRepository.h"
#include "game/save/HeroRepository.h"
#include "game/save/LevelRepository.h"
#include "game/save/ProgressRepository.h"
#include "game/save/RecordRepository.h"
#include "game/save/TraitPointRepository.h"

namespace Services {
class IClock;
class IRankingAPI;
} // namespace Services

namespace Save {

// The eight repositories over one loaded SaveData; the only way to player data. The
// static accessors reach the repositories of the running game's last load.
class UserDB {
public:
    // Builds the repositories in this order; Level recomputes the battle level and
    // Mission the mission type.
    UserDB(BattleData& battle, BuyData& buy, CurrencyData& currency, HeroDataList& hero, LevelData& level,
        TraitPointDataList& traitPoint, MissionData& mission, RecordData& record, Services::IRankingAPI& rankingAPI,
        const Services::IClock& timeAPI);

    static BattleRepository& Battle();
    static BuyRepository& Buy();
    static CurrencyRepository& Currency();
    static HeroRepository& Hero();
    static LevelRepository& Level();
    static TraitPointRepository& TraitPoint();
    static ProgressRepository& Mission();
    static RecordRepository& Record();
    // Whether a game runs and has loaded a save, so the repositories above can be used.
    static bool IsLoaded();

private:
    static UserDB& Current();

    BattleRepository _battle;
    BuyRepository _buy;
    CurrencyRepository _currency;
    HeroRepository _hero;
    LevelRepository _level;
    TraitPointRepository _traitPoint;
    ProgressRepository _mission;
    RecordRepository _record;
};

} // namespace Save
