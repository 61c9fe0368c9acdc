/*
 * Keeps one constant row of facts for each popup type and answers lookups over those rows. Callers
 * either walk the whole table, go from a type to its row, or go from a name back to a type. The
 * two directions treat a miss differently: an unknown type is fatal, while an unknown name gives
 * an empty result. Nothing here changes at run time, so the lookups share no mutable state and
 * need no set-up call first.
 */
#include "game/ui/popups/PopupType.h"

#include "engine/core/Fatal.h"

namespace UI {

namespace {

// Type, name, object name, class, base, registered, full, back key.
constexpr PopupTypeInfo Table[] = {
    { PopupType::Cheat, "Cheat", "CheatPopup", "CheatPopup", PopupBase::PopupHaveOpener, true, false, true },
    { PopupType::Hero, "Hero", "HeroPopup", "HeroPopup", PopupBase::PopupHaveOpener, true, true, true },
    { PopupType::Quit, "Quit", "QuitPopup", "QuitPopup", PopupBase::Popup, true, false, true },
    { PopupType::ErrorMessage, "ErrorMessage", "ErrorMessagePopup", "MessagePopup", PopupBase::MessagePopup, false,
        false, false },
    { PopupType::Result, "Result", "ResultPopup", "GameResultPopup", PopupBase::Popup, true, false, false },
    { PopupType::Shop, "Shop", "ShopPopup", "ShopPopup", PopupBase::PopupPossiblyHaveOpener, true, true, true },
    { PopupType::LevelUp, "LevelUp", "LevelUpPopup", "LevelUpPopup", PopupBase::PopupHandleCloseAction, true, false,
        true },
    { PopupType::Trait, "Trait", "TraitPopup", "TraitPopup", PopupBase::PopupHaveOpener, true, true, true },
    { PopupType::GiveUp, "GiveUp", "GiveUpPopup", "GiveUpPopup", PopupBase::Popup, true, false, true },
    { PopupType::BattleMatching, "BattleMatching", "BattleMatchingPopup", "BattleMatchingPopup",
        PopupBase::NonClosablePopup, true, false, false },
    { PopupType::BattleStart, "BattleStart", "BattleStartPopup", "BattleStartPopup", PopupBase::NonClosablePopup, true,
        false, false },
    { PopupType::MySpellEffect, "MySpellEffect", "MySpellEffectUI", "SpellEffectUI", PopupBase::NonClosablePopup, true,
        false, false },
    { PopupType::ShopRefresh, "ShopRefresh", "ShopRefreshPopup", "ShopRefreshPopup", PopupBase::PopupHaveOpener, true,
        false, true },
    { PopupType::YourSpellEffect, "YourSpellEffect", "YourSpellEffectUI", "SpellEffectUI", PopupBase::NonClosablePopup,
        true, false, false },
    { PopupType::Network, "Network", "NetworkErrorPopup", "NetworkErrorPopup", PopupBase::NonClosablePopup, true, false,
        false },
    { PopupType::Ranking, "Ranking", "RankingPopup", "RankingPopup", PopupBase::PopupHaveOpener, true, true, true },
    { PopupType::CharacterUnlock, "CharacterUnlock", "CharacterUnlockPopup", "CharacterUnlockPopup",
        PopupBase::PopupHandleCloseAction, true, false, true },
    { PopupType::HeroLevelUp, "HeroLevelUp", "HeroLevelUpPopup", "HeroLevelUpPopup", PopupBase::Popup, true, true,
        true },
    { PopupType::Pause, "Pause", "PausePopup", "PausePopup", PopupBase::Popup, true, false, true },
    { PopupType::TierUp, "TierUp", "TierUpPopup", "TierUpPopup", PopupBase::PopupHandleCloseAction, true, false, true },
    { PopupType::FeverMode, "FeverMode", "FeverMode", "FeverModePopup", PopupBase::NonClosablePopup, true, false,
        false },
    { PopupType::Profile, "Profile", "ProfilePopup", "ProfilePopup", PopupBase::PopupHaveOpener, true, true, true },
    { PopupType::Home, "Home", "Home", "MainEntry", PopupBase::Home, false, false, false },
    { PopupType::TraitReset, "TraitReset", "TraitResetPopup", "TraitResetPopup", PopupBase::PopupHaveOpener, true,
        false, true },
    { PopupType::DailyReward, "DailyReward", "DailyRewardPopup", "DailyRewardPopup",
        PopupBase::PopupHaveOpenerHandleCloseAction, true, true, true },
    { PopupType::BattlePass, "BattlePass", "BattlePassPopup", "BattlePassPopup", PopupBase::PopupHaveOpener, true, true,
        true },
    { PopupType::MissionGetReward, "MissionGetReward", "MissionGetRewardPopup", "GetRewardPopup", PopupBase::Popup,
        true, false, true },
    { PopupType::BattlePassGetReward, "BattlePassGetReward", "BattlePassGetRewardPopup", "GetRewardPopup",
        PopupBase::Popup, true, false, true },
    { PopupType::ShopGetReward, "ShopGetReward", "ShopGetRewardPopup", "GetRewardPopup", PopupBase::Popup, true, false,
        true },
    { PopupType::DailyGetReward, "DailyGetReward", "DailyGetRewardPopup", "GetRewardPopup", PopupBase::Popup, true,
        false, true },
    { PopupType::PiggyBank, "PiggyBank", "PiggyBankPopup", "PiggyBankPopup", PopupBase::PopupHaveOpener, true, false,
        true },
    { PopupType::AdReward, "AdReward", "AdRewardPopup", "AdRewardPopup", PopupBase::PopupPossiblyHaveOpener, true,
        false, true },
    { PopupType::Setting, "Setting", "SettingPopup", "SettingPopup", PopupBase::PopupHaveOpener, true, true, true },
    { PopupType::Language, "Language", "LanguagePopup", "LanguagePopup", PopupBase::PopupHaveOpener, true, false,
        true },
    { PopupType::DataLoad, "DataLoad", "DataLoadPopup", "DataLoadPopup", PopupBase::Popup, true, false, true },
    { PopupType::VersionCheck, "VersionCheck", "VersionCheckPopup", "VersionCheckPopup", PopupBase::NonClosablePopup,
        true, false, false },
    { PopupType::ConfirmMessage, "ConfirmMessage", "ConfirmMessagePopup", "MessagePopup", PopupBase::MessagePopup,
        false, false, false },
    { PopupType::SaveMessage, "SaveMessage", "SaveMessagePopup", "ManualCloseMessagePopup",
        PopupBase::ManualCloseMessagePopup, false, false, false },
    { PopupType::Practice, "Practice", "PracticePopup", "PracticePopup", PopupBase::Popup, true, false, true },
    { PopupType::ReplayList, "ReplayList", "ReplayListPopup", "ReplayListPopup", PopupBase::Popup, true, false, true },
    { PopupType::Accessibility, "Accessibility", "AccessibilityPopup", "AccessibilityPopup", PopupBase::PopupHaveOpener,
        true, false, true },
    { PopupType::Question, "Question", "QuestionPopup", "QuestionPopup", PopupBase::Popup, true, false, true },
};

} // namespace

// The span points at the table itself, not at a copy. The table is a compile-time constant with
// static storage, so the span, the rows and the string views in them stay valid for the whole run
// and may be kept.
std::span<const PopupTypeInfo> PopupTypes()
{
    return Table;
}

// Returns a reference into the static table, so callers can hold it without copying the row. A new
// enumeration member needs a row in the table as well, or the first lookup of it ends in the fatal
// error below.
const PopupTypeInfo& InfoOf(PopupType type)
{
    // Searches by value because a type's number is not its position: the values start at 1 and
    // skip 2, so Hero has value 3 but sits at index 1. With a few dozen rows, a linear scan is
    // enough.
    for (const PopupTypeInfo& info : Table) {
        if (info.Type == type) {
            return info;
        }
    }
    // Reached for a value without a row, such as 2 or an integer cast from outside the
    // enumeration. The number is printed because such a value has no name to show.
    Engine::Fatal("unknown popup type {}", static_cast<int>(type));
}

// Goes through InfoOf, so a type without a row is fatal here too and never yields an empty name.
// The view refers to a string literal and does not expire.
std::string_view ObjectName(PopupType type)
{
    return InfoOf(type).ObjectName;
}

// The reverse of ObjectName, for names that come as text. The match is exact and case-sensitive:
// "QuitPopup" and "Quit" both give Quit, while "quit" gives nothing.
std::optional<PopupType> PopupTypeByName(std::string_view name)
{
    for (const PopupTypeInfo& info : Table) {
        // The class name is left out of the match because it does not identify a type:
        // "GetRewardPopup" is the class of four rows, from MissionGetReward to DailyGetReward.
        // Object names and enumeration names must stay unique across rows, since the first match
        // wins.
        if (info.ObjectName == name || info.Name == name) {
            return info.Type;
        }
    }
    // An unknown name is an ordinary answer here, not a fatal error, so the caller must test the
    // result before using it.
    return std::nullopt;
}

} // namespace UI
