/*
 * Looks up shop products by id or by category and words a product's reward count. Each lookup
 * reads the running game's product table.
 */
#include "game/meta/InAppProductRepository.h"

#include "game/meta/DesignData.h"
#include "game/meta/NumberText.h"
#include "game/meta/StringRepository.h"

namespace Meta {

namespace {

const Dictionary<InAppProductMeta>& Products()
{
    return CurrentTable<InAppProductMeta>();
}

// String ids of the texts that the formatted gold and energy counts are put into.
constexpr int goldCountText = 225;
constexpr int energyCountText = 226;

} // namespace

const InAppProductMeta& InAppProductRepository::Get(int id)
{
    return Products().At(id);
}

std::vector<int> InAppProductRepository::Get(ShopCategory category)
{
    // Stays empty when no product has the category, which is not an error.
    std::vector<int> ids;
    for (const InAppProductMeta& row : Products()) {
        if (row.Category == category) {
            ids.push_back(row.Id);
        }
    }
    return ids;
}

std::string InAppProductMeta::GetRewardCountText() const
{
    // RewardType alone means the member here, so the case labels need Meta::. An Energy product
    // with 12500 passes "12,500" to text 226.
    switch (RewardType) {
    case Meta::RewardType::Gold:
        return StringRepository::GetWithFormat(goldCountText, FormatThousands(RewardCounts));
    case Meta::RewardType::Energy:
        return StringRepository::GetWithFormat(energyCountText, FormatThousands(RewardCounts));
    default:
        return {};
    }
}

} // namespace Meta
