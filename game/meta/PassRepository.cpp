/*
 * Serves battle pass steps out of the current design data and puts their rewards into words.
 * Lookups go through Steps(), which asks for the table anew on each call, and rows are handed out
 * by reference or pointer rather than copied.
 */
#include "game/meta/PassRepository.h"

#include "game/meta/CharacterRepository.h"
#include "game/meta/DesignData.h"
#include "game/meta/StringRepository.h"

namespace Meta {

namespace {

const Dictionary<PassMeta>& Steps()
{
    return CurrentTable<PassMeta>();
}

constexpr int energyRewardText = 226;

} // namespace

std::vector<const PassMeta*> PassRepository::GetAll()
{
    std::vector<const PassMeta*> rows;
    for (const PassMeta& row : Steps()) {
        rows.push_back(&row);
    }
    return rows;
}

const PassMeta& PassRepository::Get(int id)
{
    return Steps().At(id);
}

int PassRepository::GetCount()
{
    return static_cast<int>(Steps().Count());
}

int PassRepository::GetNeedPoint(int id)
{
    return Get(id).NeedPoints;
}

// The scan follows sheet order, so NeedPoints must rise down the sheet for the result to be the
// nearest step. The comparison is strict: with steps at 10 and 20, 10 points already give the step
// at 20, and 20 points or more give the last row.
const PassMeta& PassRepository::GetStep(int point)
{
    const auto& steps = Steps();
    for (const PassMeta& row : steps) {
        if (row.NeedPoints > point) {
            return row;
        }
    }
    // back() on an empty vector is undefined, so an empty table has to stop here.
    if (steps.Count() == 0) {
        Engine::Fatal("design table {} has no rows", steps.TableName());
    }
    return steps.Rows().back();
}

// For a gemstone the reward value is a hero id and the count follows the name, while gold is the
// bare number. Reward types without a case give an empty string.
std::string PassMeta::GetRewardName(bool isPremium) const
{
    const RewardType type = isPremium ? PremiumRewardType : FreeRewardType;
    const int count = isPremium ? PremiumRewardCounts : FreeRewardCounts;
    const int value = isPremium ? PremiumRewardValue : FreeRewardValue;
    switch (type) {
    case RewardType::Gold:
        return std::to_string(count);
    case RewardType::Energy:
        return StringRepository::GetWithFormat(energyRewardText, count);
    case RewardType::Gemstone:
        return CharacterRepository::GetName(value) + " +" + std::to_string(count);
    default:
        return {};
    }
}

} // namespace Meta
