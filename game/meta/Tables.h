#pragma once

#include "game/meta/AIMeta.h"
#include "game/meta/AISummonPrMeta.h"
#include "game/meta/AccountLevelMeta.h"
#include "game/meta/BaseMeta.h"
#include "game/meta/BattleLevelMeta.h"
#include "game/meta/BotMeta.h"
#include "game/meta/CharacterLevelMeta.h"
#include "game/meta/CharacterMeta.h"
#include "game/meta/DailyRewardMeta.h"
#include "game/meta/InAppProductMeta.h"
#include "game/meta/KingMeta.h"
#include "game/meta/MissionMeta.h"
#include "game/meta/PassMeta.h"
#include "game/meta/ScoreRewardsMeta.h"
#include "game/meta/ShopLevelMeta.h"
#include "game/meta/ShopSlotMeta.h"
#include "game/meta/SkillMeta.h"
#include "game/meta/StringMeta.h"
#include "game/meta/TraitMeta.h"

namespace Meta {

// Every design table's row type, for code that handles all tables alike (the import
// step, the data check, loading everything).
template <typename... Rows> struct RowTypes {
    static constexpr std::size_t Count = sizeof...(Rows);

    // Calls visit.template operator()<Row>() for each row type, in this order.
    template <typename Visit> static void ForEach(Visit&& visit) { (visit.template operator()<Rows>(), ...); }
};

using AllTables = RowTypes<CharacterMeta, SkillMeta, KingMeta, BattleLevelMeta, AccountLevelMeta, CharacterLevelMeta,
    TraitMeta, MissionMeta, PassMeta, DailyRewardMeta, ScoreRewardsMeta, ShopLevelMeta, ShopSlotMeta, InAppProductMeta,
    AIMeta, AISummonPrMeta, BotMeta, StringMeta, BaseMeta>;

} // namespace Meta
