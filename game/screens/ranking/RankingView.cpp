/*
 * Fills one leaderboard row's children from a ranking record, setting texts, styles and visibility
 * anew so that a row used again keeps nothing visible of its earlier record.
 */
#include "game/screens/ranking/RankingView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/BattleLevelRepository.h"
#include "game/meta/NumberText.h"
#include "game/ui/pools/SpritePool.h"

namespace Screens {

namespace {

constexpr int MedalRanks = 3;

// The row template gives each part its component.
template <typename T> T& Child(Engine::GameObject& row, std::string_view path)
{
    return row.FindRequired(path).GetOrAddComponent<T>();
}

} // namespace

std::string RankingView::RankText(int rank)
{
    return rank <= 0 ? "-" : std::to_string(rank);
}

void RankingView::Set(const Services::RankingData& data)
{
    auto& row = GetGameObject();
    // Ranks 1 to 3 show the medal and take the text style of their own number; rank 4, or rank 0
    // shown as "-", hides the medal and takes style "0".
    const bool medal = data.rank >= 1 && data.rank <= MedalRanks;
    row.FindRequired("ImageRank").SetActive(medal);
    if (medal) {
        // Looked up for medal ranks only. Other rows keep their last sprite, which stays unseen
        // because the node is inactive.
        Child<Engine::UI::Image>(row, "ImageRank").Sprite = UI::SpritePool::GetRank(data.rank);
    }
    auto& rank = Child<Engine::UI::Text>(row, "TextRank");
    rank.SetText(RankText(data.rank));
    rank.Style = medal ? std::to_string(data.rank) : "0";
    row.FindRequired("ImageTier").SetActive(true);
    Child<Engine::UI::Image>(row, "ImageTier").Sprite
        = UI::SpritePool::GetTier(Meta::BattleLevelRepository::Clamp(data.tier));
    Child<Engine::UI::Text>(row, "TextName").SetPlainText(data.name);
    Child<Engine::UI::Text>(row, "TextScore").SetText(Meta::FormatThousands(data.score));
}

} // namespace Screens
