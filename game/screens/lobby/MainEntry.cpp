#include "game/screens/lobby/MainEntry.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/DailyRewardRepository.h"
#include "game/save/ConditionChecker.h"
#include "game/save/UserDB.h"
#include "game/screens/announcements/CharacterUnlockPopup.h"
#include "game/screens/announcements/GetRewardPopup.h"
#include "game/ui/popups/PopupHandleCloseAction.h"
#include "game/ui/popups/PopupHaveOpenerHandleCloseAction.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/views/ButtonSetter.h"
#include "game/values/Scene.h"

#include <spdlog/spdlog.h>

namespace Screens {

namespace {

// Login days past the last reward row grant nothing.
constexpr int LastRewardedLoginDay = 7;

Save::ConditionChecker& Conditions()
{
    return Save::ConditionChecker::Instance();
}

} // namespace

void MainEntry::Awake()
{
    GetPool().AddPopup(UI::PopupType::Home, *this);
    Engine::SceneManager& scenes = GetWorld().GetScenes();
    _loaded = scenes.SceneLoaded.Add([this](int index) {
        if (index == Values::Scene::mainScene) {
            _leaving = false;
            SetOn(true);
        }
    });
    _unloaded = scenes.SceneUnloaded.Add([this](int index) {
        if (index == Values::Scene::mainScene) {
            _leaving = true;
        }
    });
    BasePopup::Awake();
}

void MainEntry::OnDestroy()
{
    Engine::SceneManager& scenes = GetWorld().GetScenes();
    scenes.SceneLoaded.Remove(_loaded);
    scenes.SceneUnloaded.Remove(_unloaded);
}

void MainEntry::WhenEnabled()
{
    // A showing while an announcement is open (a full popup closed above it) leaves the
    // running chain alone rather than starting a second one beside it.
    if (!_chainRunning && Save::UserDB::IsLoaded()) {
        if (!CheckLevelUp() && !CheckTierUp()) {
            CheckNewHero();
        }
    }
    BasePopup::WhenEnabled();
    if (_isFirst) {
        // The intro starts the music of the first showing.
        _isFirst = false;
    } else if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayBg(UI::BgSound::Lobby);
    }
}

bool MainEntry::CheckLevelUp()
{
    if (!Conditions().Check(Save::ConditionType::LevelUp, true)) {
        return false;
    }
    auto* popup = GetPool().GetPopup<UI::PopupHandleCloseAction>(UI::PopupType::LevelUp);
    _chainRunning = true;
    popup->AddCloseAction([this] { Later([this] { Continue(&MainEntry::CheckTierUp); }); });
    popup->SetOn(true);
    return true;
}

bool MainEntry::CheckTierUp()
{
    if (!Conditions().Check(Save::ConditionType::TierUp, true)) {
        return false;
    }
    auto* popup = GetPool().GetPopup<UI::PopupHandleCloseAction>(UI::PopupType::TierUp);
    _chainRunning = true;
    popup->AddCloseAction([this] { Later([this] { Continue(&MainEntry::CheckNewHero); }); });
    popup->SetOn(true);
    return true;
}

bool MainEntry::CheckNewHero()
{
    // Read only: the hero screen lowers it when the new hero's entry opens there.
    if (!Conditions().Check(Save::ConditionType::NewHero, false)) {
        return false;
    }
    std::vector<int> unlocked
        = Meta::CharacterRepository::GetNewUnlockedAtBattleLevel(Save::UserDB::Level().GetBattleLevel());
    if (unlocked.empty()) {
        // A jump over several tiers can land on one that unlocks nobody: there is
        // nothing to announce, and nobody in the hero screen would lower the mark.
        Conditions().RemoveCondition(Save::ConditionType::NewHero);
        return false;
    }
    OpenCharacterUnlockPopup(0, std::move(unlocked));
    return true;
}

void MainEntry::OpenCharacterUnlockPopup(std::size_t idx, std::vector<int> unlocked)
{
    if (idx >= unlocked.size()) {
        EndChain();
        return;
    }
    auto* popup = GetPool().GetPopup<CharacterUnlockPopup>(UI::PopupType::CharacterUnlock);
    if (popup == nullptr) {
        spdlog::warn("the unlock popup's template carries no CharacterUnlockPopup");
        EndChain();
        return;
    }
    _chainRunning = true;
    const int hero = unlocked[idx];
    popup->AddCloseAction([this, idx, unlocked = std::move(unlocked)] {
        Later([this, idx, unlocked] {
            if (_leaving) {
                EndChain();
            } else if (idx + 1 < unlocked.size()) {
                OpenCharacterUnlockPopup(idx + 1, unlocked);
            } else {
                EndChain();
                Opener(HeroOpenerPath).OnButtonClicked();
            }
        });
    });
    popup->Set(hero);
}

void MainEntry::Later(std::function<void()> step)
{
    // The next announcement opens once the closing one has left the popup stacks: the
    // unlock popups reuse one popup, which must not be shown again inside its own close.
    GetWorld().AtSafePoint([self = Engine::Ref<MainEntry>(this), step = std::move(step)] {
        if (self) {
            step();
        }
    });
}

void MainEntry::Continue(bool (MainEntry::*step)())
{
    if (_leaving || !(this->*step)()) {
        EndChain();
    }
}

void MainEntry::DailyRewardCheck()
{
    const bool newDay = Save::UserDB::Currency().CheckDailyLogin();
    const int loginDay = Save::UserDB::Record().GetAsInt(Save::RecordType::LoginDay);
    if (!newDay || loginDay > LastRewardedLoginDay) {
        return;
    }
    if (auto* daily = GetPool().GetPopup<UI::PopupHaveOpenerHandleCloseAction>(UI::PopupType::DailyReward)) {
        daily->AddCloseAction([&world = GetWorld(), loginDay] {
            if (auto* shown = UI::PopupPool::Instance(world).GetPopup<GetRewardPopup>(UI::PopupType::DailyGetReward)) {
                shown->Set(Meta::DailyRewardRepository::Get(loginDay));
            }
        });
    }
    // The reward was granted by the check; the popups only show it.
    Opener(DailyRewardOpenerPath).OnButtonClicked();
}

UI::ButtonSetter& MainEntry::Opener(const std::string& path)
{
    Engine::GameObject* node = GetGameObject().Find(path);
    auto* button = node == nullptr ? nullptr : node->GetComponent<UI::ButtonSetter>();
    if (button == nullptr) {
        Engine::Fatal("the home popup '{}' needs the opener button '{}'", GetGameObject().GetName(), path);
    }
    return *button;
}

} // namespace Screens
