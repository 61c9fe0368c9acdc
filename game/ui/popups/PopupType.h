#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace UI {

// Every popup of the game; a popup of a type is made from the template named in the
// table of PopupTypes(). The value 2 is not used.
enum class PopupType : int {
    Cheat = 1,
    Hero = 3,
    Quit = 4,
    ErrorMessage = 5,
    Result = 6,
    Shop = 7,
    LevelUp = 8,
    Trait = 9,
    GiveUp = 10,
    BattleMatching = 11,
    BattleStart = 12,
    MySpellEffect = 13,
    ShopRefresh = 14,
    YourSpellEffect = 15,
    Network = 16,
    Ranking = 17,
    CharacterUnlock = 18,
    HeroLevelUp = 19,
    Pause = 20,
    TierUp = 21,
    FeverMode = 22,
    Profile = 23,
    Home = 24,
    TraitReset = 25,
    DailyReward = 26,
    BattlePass = 27,
    MissionGetReward = 28,
    BattlePassGetReward = 29,
    ShopGetReward = 30,
    DailyGetReward = 31,
    PiggyBank = 32,
    AdReward = 33,
    Setting = 34,
    Language = 35,
    DataLoad = 36,
    VersionCheck = 37,
    ConfirmMessage = 38,
    SaveMessage = 39,
    Practice = 40,
    ReplayList = 41,
    Accessibility = 42,
    Question = 43,
};

// The popup class a type's object carries at least.
enum class PopupBase {
    Popup,
    NonClosablePopup,
    PopupHandleCloseAction,
    PopupHaveOpener,
    PopupHaveOpenerHandleCloseAction,
    PopupPossiblyHaveOpener,
    MessagePopup,
    ManualCloseMessagePopup,
    Home, // the lobby's own popup, never made by name
};

struct PopupTypeInfo {
    PopupType Type;
    std::string_view Name; // the enumeration member's name
    std::string_view ObjectName; // the template and the made object's name
    std::string_view ClassName; // the behaviour class the finished screen carries
    PopupBase Base;
    bool Registered; // joins the pool's stacks while shown
    bool Full; // covers the lobby while shown
    bool BackKey; // the back key closes it when it is on top
};

// One row per type, in value order.
std::span<const PopupTypeInfo> PopupTypes();
const PopupTypeInfo& InfoOf(PopupType type);
std::string_view ObjectName(PopupType type);
// A type by its object name or its enumeration name ("QuitPopup" or "Quit").
std::optional<PopupType> PopupTypeByName(std::string_view name);

} // namespace UI
