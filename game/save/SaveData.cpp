/*
 * Gathers the parts of a player's state and passes each whole-save operation on to them:
 * initialising, writing, reading and range fixing. A load overlays the JSON on an already
 * initialised state, so parts missing from the save keep what they had. `VersionCheck` depends on
 * the version that `FromJson` read, so it belongs after loading.
 */
#include "game/save/SaveData.h"

#include "game/save/RangeFix.h"

namespace Save {

void SaveData::InitUserData(const Services::IClock& timeAPI, bool isGoogleLogin)
{
    _isGoogleLogin = isGoogleLogin;
    _version = CurrentVersion;
    _heroes.Init();
    _battle.Init();
    _level.Init();
    // The clock is handed over before `Init`, so it is already in place when the currency data is
    // set up.
    _currency.SetTimeAPI(timeAPI);
    _currency.Init();
    _traitPoints.Init();
    _mission.Init();
    _record.Init();
    _buy.Init();
}

void SaveData::VersionCheck()
{
    // Saves of version 1 or lower gain the purchase record. This must come before the version is
    // overwritten below, or the old number is lost.
    if (_version <= 1) {
        _record.AddNewRecord(RecordType::Purchase);
    }
    _version = CurrentVersion;
}

Json SaveData::ToJson() const
{
    Json out = Json::object();
    out["_version"] = _version;
    out["_isGoogleLogin"] = _isGoogleLogin;
    // Indexing creates the member, which the part then fills. Each reference is used up before the
    // next member is added, since growing an ordered object can move its members.
    _heroes.ToJson(out["_heroes"]);
    _battle.ToJson(out["_battle"]);
    _level.ToJson(out["_level"]);
    _currency.ToJson(out["_currency"]);
    _traitPoints.ToJson(out["_traitPoints"]);
    _mission.ToJson(out["_mission"]);
    _record.ToJson(out["_record"]);
    _buy.ToJson(out["_buy"]);
    return out;
}

void SaveData::FromJson(const Json& in)
{
    // Looking up a name in a non-object finds nothing, so without this check such a save would
    // load as a new player.
    if (!in.is_object()) {
        throw SaveFormatError("the save is not a JSON object");
    }
    // Reading happens in place: a throw further down leaves the parts already read changed.
    ReadMember(in, "_version", _version);
    ReadMember(in, "_isGoogleLogin", _isGoogleLogin);
    if (const Json* heroes = FindObject(in, "_heroes")) {
        _heroes.FromJson(*heroes);
    }
    if (const Json* battle = FindObject(in, "_battle")) {
        _battle.FromJson(*battle);
    }
    if (const Json* level = FindObject(in, "_level")) {
        _level.FromJson(*level);
    }
    if (const Json* currency = FindObject(in, "_currency")) {
        _currency.FromJson(*currency);
    }
    if (const Json* traits = FindObject(in, "_traitPoints")) {
        _traitPoints.FromJson(*traits);
    }
    if (const Json* mission = FindObject(in, "_mission")) {
        _mission.FromJson(*mission);
    }
    if (const Json* record = FindObject(in, "_record")) {
        _record.FromJson(*record);
    }
    if (const Json* buy = FindObject(in, "_buy")) {
        _buy.FromJson(*buy);
    }
}

void SaveData::KeepInRange(RangeFix& fix)
{
    _heroes.KeepInRange(fix);
    _battle.KeepInRange(fix);
    _level.KeepInRange(fix);
    _currency.KeepInRange(fix);
    _traitPoints.KeepInRange(fix);
    _mission.KeepInRange(fix);
    _record.KeepInRange(fix);
    _buy.KeepInRange(fix);
}

} // namespace Save
