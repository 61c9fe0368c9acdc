#pragma once

#include "game/save/RecordType.h"
#include "game/save/SaveJson.h"
#include "game/values/DateTime.h"

#include <memory>
#include <string>

namespace Save {

class RangeFix;

// Which picture a record shows; the views turn it into a sprite.
struct RecordSprite {
    enum class SpriteKind { None, Tier, Trait, Hero };
    SpriteKind Kind = SpriteKind::None;
    int Id = 0;

    bool operator==(const RecordSprite&) const = default;
};

// One lifetime statistic. `_record` is its type tag in the save file.
class Record {
public:
    explicit Record(RecordType type)
        : _record(type)
    {
    }
    virtual ~Record() = default;

    RecordType Type() const { return _record; }

    virtual void AddRecord(int record) = 0;
    // The text the profile shows.
    virtual std::string GetRecord() const = 0;
    virtual int GetRecordInt() const = 0;
    virtual Values::TimeSpan GetRecordTimeSpan() const { return Values::TimeSpan::zero(); }
    virtual RecordSprite GetRecordSprite() const { return {}; }
    // Brings a loaded value into range (see RangeFix).
    virtual void KeepInRange(RangeFix&) { }

    // The object {"_record": type, own member}.
    Json ToJson() const;
    // A new record of `type` at its starting value.
    static std::unique_ptr<Record> Create(RecordType type);
    // The record class that `_record` names, filled from `in`; nothing when `in` is not
    // an object, has no `_record` or names no record type.
    static std::unique_ptr<Record> FromJson(const Json& in);

protected:
    virtual void WriteOwn(Json& out) const = 0;
    virtual void ReadOwn(const Json& in) = 0;

private:
    RecordType _record;
};

} // namespace Save
