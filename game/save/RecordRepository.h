#pragma once

#include "game/save/RecordData.h"

namespace Save {

class RecordRepository {
public:
    explicit RecordRepository(RecordData& record)
        : _record(record)
    {
    }

    bool NeedTutorial() const { return !_record.DoTutorial(); }
    // Marks the tutorial done and asks for a deferred save.
    void TutorialDone();
    int GetRank() const { return _record.Rank(); }
    void SetRank(int rank) { _record.SetRank(rank); }
    RecordData& Get() { return _record; }
    Record& Get(RecordType type) { return _record.Get(type); }
    int GetAsInt(RecordType type) const { return _record.Get(type).GetRecordInt(); }
    Values::TimeSpan GetAsTimeSpan(RecordType type) const { return _record.Get(type).GetRecordTimeSpan(); }
    std::string GetAsString(RecordType type) const { return _record.Get(type).GetRecord(); }
    RecordSprite GetAsSprite(RecordType type) const { return _record.Get(type).GetRecordSprite(); }
    // Records neither notify nor save; their callers' saves carry them.
    void AddRecord(RecordType type, int add) { _record.Get(type).AddRecord(add); }
    void AddNewRecord(RecordType type) { _record.AddNewRecord(type); }

private:
    RecordData& _record;
};

} // namespace Save
