/*
 * Fills the profile popup from the save data each time it is enabled, the player's block first and
 * then the King's. It watches nothing, so a value that changes while the popup is open shows at
 * the next opening. Both blocks write their texts through one lookup helper, with paths relative
 * to the block's own root object.
 */
#include "game/screens/profile/ProfilePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/BattleLevelMeta.h"
#include "game/meta/KingMeta.h"
#include "game/meta/KingRepository.h"
#include "game/meta/NumberText.h"
#include "game/meta/StringRepository.h"
#include "game/online/GooglePlayGameServiceAPI.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/pools/SpritePool.h"

#include <fmt/format.h>

namespace Screens {

namespace {

constexpr int GuestTextId = 1910;

// The result is dereferenced unchecked, so the object at the path must carry a Text component.
Engine::UI::Text& TextAt(Engine::GameObject& root, std::string_view path)
{
    return *root.FindRequired(path).GetComponent<Engine::UI::Text>();
}

} // namespace

void ProfilePopup::WhenEnabled()
{
    // Before the save is loaded the drawing is skipped, but the popup's own enabling below still
    // has to run.
    if (Save::UserDB::IsLoaded()) {
        DrawPlayer();
        DrawKing();
    }
    PopupHaveOpener::WhenEnabled();
}

void ProfilePopup::DrawPlayer()
{
    Engine::GameObject& player = GetGameObject().FindRequired("Player");
    // A guest has no store name; a signed-in name is the player's own text, drawn as is.
    auto* store = Services::GooglePlayGameServiceAPI::Instance(GetWorld());
    // The order matters: the null test guards the DisplayName call at the end. A player signed in
    // with an empty name falls back to the guest text.
    const bool named = store != nullptr && Save::SaveRepository::Instance().IsGoogle() && !store->DisplayName().empty();
    if (named) {
        TextAt(player, "TextName").SetPlainText(store->DisplayName());
    } else {
        TextAt(player, "TextName").SetText(Meta::StringRepository::Get(GuestTextId));
    }
    const Meta::BattleLevelMeta& tier = Save::UserDB::Level().GetBattle();
    player.FindRequired("ImageTier").GetComponent<Engine::UI::Image>()->Sprite = UI::SpritePool::GetTier(tier.Id);
    TextAt(player, "TextTierName").SetText(tier.GetTierName());
    TextAt(player, "Score/TextValue").SetText(Meta::FormatThousands(Save::UserDB::Level().GetScore()));
    const int rank = Save::UserDB::Record().GetRank();
    // Only ranks from 1 up are real places; 0 or a negative rank, such as the -1 the ranking list
    // starts from, is drawn as a dash.
    TextAt(player, "Rank/TextValue").SetText(rank > 0 ? Meta::FormatThousands(rank) : "-");
    TextAt(player, "AccountLevel/TextValue").SetText(std::to_string(Save::UserDB::Level().GetLevel()));
}

void ProfilePopup::DrawKing()
{
    Engine::GameObject& king = GetGameObject().FindRequired("King");
    const Meta::KingMeta& row = Meta::KingRepository::Get(Save::UserDB::Level().GetKing(true));
    TextAt(king, "Attack/TextValue").SetText(Meta::FormatThousands(row.Attack));
    TextAt(king, "Hp/TextValue").SetText(Meta::FormatThousands(row.HP));
    // The decimals are fixed, so an attack speed of 1.5 reads "1.50" and a range of 3 reads "3.0".
    TextAt(king, "AttackSpeed/TextValue").SetText(fmt::format("{:.2f}", row.ASpeed));
    TextAt(king, "Range/TextValue").SetText(fmt::format("{:.1f}", row.Length));
}

} // namespace Screens
