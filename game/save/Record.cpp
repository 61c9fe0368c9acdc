/*
 * Writes records to JSON and builds them back from it. The type tag is handled here, and each
 * class handles its own member in WriteOwn and ReadOwn. FromJson checks the tag, has Create make a
 * record at its starting value, then lets that record read its member.
 */
#include "game/save/Record.h"

#include "game/save/Records.h"

namespace Save {

Json Record::ToJson() const
{
    Json out = Json::object();
    // FromJson picks the class by this number, so renumbering the enum would break existing saves.
    out["_record"] = static_cast<int>(_record);
    WriteOwn(out);
    return out;
}

std::unique_ptr<Record> Record::Create(RecordType type)
{
    switch (type) {
    case RecordType::BestTier:
        return std::make_unique<BestTierRecord>();
    case RecordType::Draw:
        return std::make_unique<DrawRecord>();
    case RecordType::EquipSpell:
        return std::make_unique<EquipSpellRecord>();
    case RecordType::Lose:
        return std::make_unique<LoseRecord>();
    case RecordType::OftenHero:
        return std::make_unique<OftenHeroRecord>();
    case RecordType::PlayTime:
        return std::make_unique<PlayTimeRecord>();
    case RecordType::WinRate:
        return std::make_unique<WinRateRecord>();
    case RecordType::Win:
        return std::make_unique<WinRecord>();
    case RecordType::BestScore:
        return std::make_unique<BestScoreRecord>();
    case RecordType::LoginDay:
        return std::make_unique<LoginDayRecord>();
    case RecordType::Purchase:
        return std::make_unique<PurchaseRecord>();
    }
    // Reached only by a value outside the enum.
    return nullptr;
}

std::unique_ptr<Record> Record::FromJson(const Json& in)
{
    if (!in.is_object()) {
        return nullptr;
    }
    const auto tag = in.find("_record");
    if (tag == in.end() || !tag->is_number_integer()) {
        return nullptr;
    }
    const auto value = tag->get<long long>();
    // Compared before the cast, while still a long long: 4294967296 cut down to an int would pass
    // as 0. Past this check the tag is 0 to 10, so Create returns a record and needs no null test.
    if (value < 0 || value >= RecordTypeCount) {
        return nullptr;
    }
    auto record = Create(static_cast<RecordType>(value));
    record->ReadOwn(in);
    return record;
}

} // namespace Save
