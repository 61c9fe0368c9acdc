#pragma once

#include "game/save/IntMap.h"
#include "game/save/Record.h"

namespace Save {

// A count that `AddRecord` raises by one, whatever its argument.
class CountRecord : public Record {
public:
    void AddRecord(int) override;
    void KeepInRange(RangeFix& fix) override;
    std::string GetRecord() const override;
    int GetRecordInt() const override { return _count; }

protected:
    // `grouped`: shown with thousands separators.
    CountRecord(RecordType type, const char* member, int initial, bool grouped)
        : Record(type)
        , _member(member)
        , _count(initial)
        , _grouped(grouped)
    {
    }
    void WriteOwn(Json& out) const override;
    void ReadOwn(const Json& in) override;

private:
    const char* _member;
    int _count;
    bool _grouped;
};

class DrawRecord final : public CountRecord {
public:
    DrawRecord()
        : CountRecord(RecordType::Draw, "_drawCount", 0, true)
    {
    }
};

class LoseRecord final : public CountRecord {
public:
    LoseRecord()
        : CountRecord(RecordType::Lose, "_loseCount", 0, true)
    {
    }
};

class WinRecord final : public CountRecord {
public:
    WinRecord()
        : CountRecord(RecordType::Win, "_winCount", 0, false)
    {
    }
};

class LoginDayRecord final : public CountRecord {
public:
    LoginDayRecord()
        : CountRecord(RecordType::LoginDay, "_loginDay", 0, false)
    {
    }
};

// Starts at 1, not 0.
class PurchaseRecord final : public CountRecord {
public:
    PurchaseRecord()
        : CountRecord(RecordType::Purchase, "_count", 1, false)
    {
    }
};

// Keeps the highest battle level reached.
class BestTierRecord final : public Record {
public:
    BestTierRecord()
        : Record(RecordType::BestTier)
    {
    }
    void AddRecord(int record) override;
    std::string GetRecord() const override;
    int GetRecordInt() const override { return _tier; }
    void KeepInRange(RangeFix& fix) override;
    RecordSprite GetRecordSprite() const override { return { RecordSprite::SpriteKind::Tier, _tier }; }

protected:
    void WriteOwn(Json& out) const override;
    void ReadOwn(const Json& in) override;

private:
    int _tier = 1;
};

// Keeps the highest score reached.
class BestScoreRecord final : public Record {
public:
    BestScoreRecord()
        : Record(RecordType::BestScore)
    {
    }
    void AddRecord(int record) override;
    std::string GetRecord() const override;
    int GetRecordInt() const override { return _score; }
    void KeepInRange(RangeFix& fix) override;

protected:
    void WriteOwn(Json& out) const override;
    void ReadOwn(const Json& in) override;

private:
    int _score = 0;
};

// The spell trait levelled last; -1 for none.
class EquipSpellRecord final : public Record {
public:
    EquipSpellRecord()
        : Record(RecordType::EquipSpell)
    {
    }
    void AddRecord(int record) override { _spell = record; }
    std::string GetRecord() const override;
    int GetRecordInt() const override { return _spell; }
    void KeepInRange(RangeFix& fix) override;
    RecordSprite GetRecordSprite() const override;

protected:
    void WriteOwn(Json& out) const override;
    void ReadOwn(const Json& in) override;

private:
    int _spell = -1;
};

// Summon cards generated per hero id, in the order heroes were first recorded.
class OftenHeroRecord final : public Record {
public:
    OftenHeroRecord()
        : Record(RecordType::OftenHero)
    {
    }
    void AddRecord(int record) override;
    // The hero's name; empty while no hero is recorded.
    std::string GetRecord() const override;
    // The most-used hero, the first recorded on a tie; 0 while empty.
    int GetRecordInt() const override;
    RecordSprite GetRecordSprite() const override;
    void KeepInRange(RangeFix& fix) override;

protected:
    void WriteOwn(Json& out) const override;
    void ReadOwn(const Json& in) override;

private:
    IntMap<int> _selected;
};

// Total match time.
class PlayTimeRecord final : public Record {
public:
    PlayTimeRecord()
        : Record(RecordType::PlayTime)
    {
    }
    void AddRecord(int seconds) override;
    void KeepInRange(RangeFix& fix) override;
    std::string GetRecord() const override;
    // Whole minutes, truncated.
    int GetRecordInt() const override;
    Values::TimeSpan GetRecordTimeSpan() const override { return _time; }

protected:
    void WriteOwn(Json& out) const override;
    void ReadOwn(const Json& in) override;

private:
    Values::TimeSpan _time = Values::TimeSpan::zero();
};

// Computed from the win, lose and draw records; holds nothing itself.
class WinRateRecord final : public Record {
public:
    WinRateRecord()
        : Record(RecordType::WinRate)
    {
    }
    void AddRecord(int) override { }
    // "-" before any match, else the percentage of wins, whole ("50 %").
    std::string GetRecord() const override;
    int GetRecordInt() const override { return 0; }

protected:
    void WriteOwn(Json&) const override { }
    void ReadOwn(const Json&) override { }
};

} // namespace Save
