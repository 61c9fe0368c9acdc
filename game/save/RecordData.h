#pragma once

#include "game/save/Record.h"
#include "game/save/Subject.h"

#include <map>
#include <memory>

namespace Save {

class RangeFix;

// Lifetime records, the tutorial flag and the last leaderboard rank.
class RecordData : public Subject {
public:
    void Init();

    bool DoTutorial() const { return _doTutorial; }
    int Rank() const { return _rank; }
    // The record of `type`; a lookup failure when the save had none for it.
    Record& Get(RecordType type);
    const Record& Get(RecordType type) const;
    bool Has(RecordType type) const;

    void TutorialDone() { _doTutorial = true; }
    void SetRank(int rank);
    // Only the purchase record can be added; it is added only when missing.
    void AddNewRecord(RecordType type);

    void ToJson(Json& out) const;
    // Saved records replace the new player's; an entry that reads as no record (not an
    // object, no or an unknown `_record`) keeps the new player's record of its key.
    void FromJson(const Json& in);
    // Brings loaded values into range (see RangeFix).
    void KeepInRange(RangeFix& fix);

private:
    // Never null: a missing record is a lookup failure.
    Record* Find(RecordType type) const;

    bool _doTutorial = false;
    int _rank = 0;
    std::map<RecordType, std::unique_ptr<Record>> _records;
};

} // namespace Save
