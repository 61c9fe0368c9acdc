/*
 * Keeps the lifetime records in a map by type, beside the tutorial flag and the rank, and moves
 * them to and from the save. Init comes first and makes a new record of each type; FromJson then
 * replaces the ones the save holds, and KeepInRange corrects the loaded values. Both Get overloads
 * go through Find, which is fatal for a type that is not in the map, so a caller in doubt asks Has
 * first.
 */
#include "game/save/RecordData.h"

#include "engine/core/Fatal.h"
#include "game/save/RangeFix.h"

#include <spdlog/spdlog.h>

namespace Save {

void RecordData::Init()
{
    _rank = 0;
    _doTutorial = false;
    _records.clear();
    // Relies on the type numbers running from 0 to RecordTypeCount - 1 without a gap.
    for (int type = 0; type < RecordTypeCount; ++type) {
        _records.emplace(static_cast<RecordType>(type), Record::Create(static_cast<RecordType>(type)));
    }
}

Record& RecordData::Get(RecordType type)
{
    return *Find(type);
}

const Record& RecordData::Get(RecordType type) const
{
    return *Find(type);
}

Record* RecordData::Find(RecordType type) const
{
    const auto found = _records.find(type);
    if (found == _records.end()) {
        Engine::Fatal("player data has no {} record", RecordTypeName(type));
    }
    return found->second.get();
}

bool RecordData::Has(RecordType type) const
{
    return _records.contains(type);
}

void RecordData::SetRank(int rank)
{
    _rank = rank;
    Subject::Notify(ObserverType::Rank);
}

void RecordData::AddNewRecord(RecordType type)
{
    if (type != RecordType::Purchase) {
        Engine::Fatal("only the purchase record can be added to a save, not {}", RecordTypeName(type));
    }
    if (!Has(type)) {
        _records.emplace(type, Record::Create(type));
    }
}

void RecordData::ToJson(Json& out) const
{
    out["_doTutorial"] = _doTutorial;
    out["_rank"] = _rank;
    Json records = Json::object();
    for (const auto& [type, record] : _records) {
        records[RecordTypeName(type)] = record->ToJson();
    }
    out["_records"] = std::move(records);
}

void RecordData::FromJson(const Json& in)
{
    ReadMember(in, "_doTutorial", _doTutorial);
    ReadMember(in, "_rank", _rank);
    const Json* records = FindObject(in, "_records");
    // Without this member the records stay as they were before the load.
    if (records == nullptr) {
        return;
    }
    for (const auto& [name, value] : records->items()) {
        const auto type = RecordTypeFromName(name);
        if (!type) {
            spdlog::warn("save: record \"{}\" is not a record kind; left out", name);
            continue;
        }
        auto record = Record::FromJson(value);
        // Null covers a bad object or tag only. A malformed hero count or play time throws
        // SaveFormatError instead, which leaves this loop and the method.
        if (!record) {
            spdlog::warn("save: record {} is not a readable record; keeping a new one", name);
            continue;
        }
        // Destroys the record held before, so a reference from Get does not outlive a load.
        _records[*type] = std::move(record);
    }
}

void RecordData::KeepInRange(RangeFix& fix)
{
    fix.Clamp("_rank", _rank, 0, CountCeiling);
    for (auto& [type, record] : _records) {
        record->KeepInRange(fix);
    }
}

} // namespace Save
