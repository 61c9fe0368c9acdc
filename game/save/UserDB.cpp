/*
 * Builds the repositories over the loaded data and gives static access to them. Each accessor goes
 * through Current, which asks PlayerState anew on every call, so callers get the repositories of
 * the present player; check IsLoaded first where there may be none.
 */
#include "game/save/UserDB.h"

#include "game/save/PlayerState.h"

namespace Save {

UserDB::UserDB(BattleData& battle, BuyData& buy, CurrencyData& currency, HeroDataList& hero, LevelData& level,
    TraitPointDataList& traitPoint, MissionData& mission, RecordData& record, Services::IRankingAPI& rankingAPI,
    const Services::IClock& timeAPI)
    : _battle(battle)
    , _buy(buy, timeAPI)
    , _currency(currency, timeAPI)
    , _hero(hero)
    , _level(level, rankingAPI)
    , _traitPoint(traitPoint)
    , _mission(mission)
    , _record(record)
{
}

bool UserDB::IsLoaded()
{
    // The order matters: PlayerState::Current is asked only once HasCurrent has confirmed there is
    // one.
    return PlayerState::HasCurrent() && PlayerState::Current().HasUserDB();
}

UserDB& UserDB::Current()
{
    return PlayerState::Current().GetUserDB();
}

BattleRepository& UserDB::Battle()
{
    return Current()._battle;
}
BuyRepository& UserDB::Buy()
{
    return Current()._buy;
}
CurrencyRepository& UserDB::Currency()
{
    return Current()._currency;
}
HeroRepository& UserDB::Hero()
{
    return Current()._hero;
}
LevelRepository& UserDB::Level()
{
    return Current()._level;
}
TraitPointRepository& UserDB::TraitPoint()
{
    return Current()._traitPoint;
}
ProgressRepository& UserDB::Mission()
{
    return Current()._mission;
}
RecordRepository& UserDB::Record()
{
    return Current()._record;
}

} // namespace Save
