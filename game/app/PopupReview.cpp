#include "game/app/PopupReview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/GameResultPopup.h"
#include "game/match/MatchRecord.h"
#include "game/match/spells/DamageSpellExecutor.h"
#include "game/match/spells/FreezeSpellExecutor.h"
#include "game/match/spells/SpellEffectUI.h"
#include "game/meta/DailyRewardRepository.h"
#include "game/meta/InAppProductRepository.h"
#include "game/meta/MissionRepository.h"
#include "game/meta/PassRepository.h"
#include "game/meta/StringRepository.h"
#include "game/save/BattleRepository.h"
#include "game/save/HeroData.h"
#include "game/save/HeroRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/adverts/AdRewardPopup.h"
#include "game/screens/announcements/CharacterUnlockPopup.h"
#include "game/screens/announcements/GetRewardPopup.h"
#include "game/screens/hero/HeroLevelUpPopup.h"
#include "game/ui/pools/ObjectPool.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/popups/MessagePopup.h"
#include "game/ui/popups/NetworkErrorPopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/popups/ViewMaker.h"
#include "game/values/ProductId.h"

#include <fmt/format.h>

#include <vector>

namespace App {

namespace {

// Opens the next popup type each period: everything shown before is closed first, so
// each screenshot shows one popup over a lobby-like backdrop.
class PopupReviewer : public Engine::Component {
public:
    // The UI root is made once the scene is awake, as the login scene makes it.
    void Awake() override
    {
        if (!UI::ViewMaker::Exists(GetWorld())) {
            GetWorld().Instantiate("ViewMaker");
        }
        // The player-data screens show the guest's save (a new player without one).
        _ownGuest = !Save::UserDB::IsLoaded();
        if (_ownGuest) {
            Save::SaveRepository::Instance().SetGuestData();
        }
        _caption = &MakeCaption(UI::ViewMaker::Instance(GetWorld()).Front());
    }

    void Start() override { StartRoutine(Cycle()); }

private:
    Engine::Routine Cycle()
    {
        std::vector<UI::PopupType> types;
        for (const UI::PopupTypeInfo& info : UI::PopupTypes()) {
            if (info.Base != UI::PopupBase::Home) {
                types.push_back(info.Type);
            }
        }
        for (std::size_t index = 0;; index = (index + 1) % types.size()) {
            Open(types[index], index, types.size());
            co_await Wait(PopupReviewSeconds);
        }
    }

    void Open(UI::PopupType type, std::size_t index, std::size_t count)
    {
        Engine::World& world = GetWorld();
        UI::PopupPool& pool = UI::PopupPool::Instance(world);
        // Messages stay off the stacks, so the previous one is closed by hand.
        if (UI::BasePopup* previous = _shown.Get()) {
            previous->Close();
        }
        pool.CloseAllPopups();
        const UI::PopupTypeInfo& info = UI::InfoOf(type);
        if (Engine::UI::Text* caption = _caption.Get()) {
            caption->SetText(fmt::format(
                "{} / {}   {} ({})   {}", index + 1, count, info.ObjectName, info.ClassName, static_cast<int>(type)));
        }
        switch (type) {
        case UI::PopupType::ErrorMessage:
            UI::MessageOpener::OpenError(world, Meta::StringRepository::Get(6004));
            break;
        case UI::PopupType::ConfirmMessage:
            UI::MessageOpener::OpenConfirm(world, Meta::StringRepository::Get(42));
            break;
        case UI::PopupType::SaveMessage:
            UI::MessageOpener::OpenSave(world, Meta::StringRepository::Get(8005));
            break;
        case UI::PopupType::Network:
            if (auto* network = pool.GetPopup<UI::NetworkErrorPopup>(type, &UI::ViewMaker::Instance(world).Front())) {
                network->Set(UI::NetworkErrorDoType::None);
            }
            break;
        // A win as the current opponent would give it; the review applies nothing.
        case UI::PopupType::Result:
            pool.GetPopup<Game::Match::GameResultPopup>(type)->Show(true, Game::Match::MatchRecord::Of(world).AIId());
            break;
        case UI::PopupType::CharacterUnlock:
            pool.GetPopup<Screens::CharacterUnlockPopup>(type)->Set(FirstDeckHero());
            break;
        case UI::PopupType::HeroLevelUp:
            // An upgrade shows the level before it: the review's own new guest has its
            // hero upgraded once; a loaded save is shown as it is.
            if (_ownGuest && Save::UserDB::Hero().GetLevel(FirstDeckHero()) < 2) {
                Save::UserDB::Hero().GetHero(FirstDeckHero()).SetLevel(2);
            }
            pool.GetPopup<Screens::HeroLevelUpPopup>(type)->Set(FirstDeckHero());
            break;
        // The four reward forms show four kinds of reward: energy, a hero's gemstones,
        // a pass and gold.
        case UI::PopupType::MissionGetReward:
            pool.GetPopup<Screens::GetRewardPopup>(type)->Set(*Meta::MissionRepository::Get(MissionOfEnergy));
            break;
        case UI::PopupType::BattlePassGetReward:
            pool.GetPopup<Screens::GetRewardPopup>(type)->Set(Meta::PassRepository::Get(PassStepOfGemstones), true);
            break;
        case UI::PopupType::ShopGetReward:
            pool.GetPopup<Screens::GetRewardPopup>(type)->Set(Meta::InAppProductRepository::Get(ProductOfPass));
            break;
        case UI::PopupType::DailyGetReward:
            pool.GetPopup<Screens::GetRewardPopup>(type)->Set(Meta::DailyRewardRepository::Get(1));
            break;
        case UI::PopupType::AdReward:
            if (auto* advert = pool.GetPopup<Screens::AdRewardPopup>(type)) {
                advert->SetOn(true);
                advert->SetOptions(Values::ProductId::goldAdId);
            }
            break;
        // The bands as a cast shows them: the player's Frost Gale, the opponent's Starfall.
        case UI::PopupType::MySpellEffect:
            Announce(type, Game::Match::FreezeSpellExecutor::SpellTrait, Game::Match::FreezeSpellExecutor::NameText);
            break;
        case UI::PopupType::YourSpellEffect:
            Announce(type, Game::Match::DamageSpellExecutor::SpellTrait, Game::Match::DamageSpellExecutor::NameText);
            break;
        default:
            pool.GetPopup(type)->SetOn(true);
            break;
        }
        _shown = pool.GetPopup(type);
    }

    void Announce(UI::PopupType band, int spell, int nameText)
    {
        UI::BasePopup* popup = UI::PopupPool::Instance(GetWorld()).GetPopup(band);
        popup->GetGameObject().GetOrAddComponent<Game::Match::SpellEffectUI>().Set(
            spell, Meta::StringRepository::Get(nameText));
    }

    static Engine::UI::Text& MakeCaption(Engine::GameObject& front);
    // The announcements show the guest's first deck hero.
    static int FirstDeckHero() { return Save::UserDB::Battle().GetDeck().front(); }

    // Rows of the design sheets whose rewards the review shows.
    static constexpr int MissionOfEnergy = 2;
    static constexpr int PassStepOfGemstones = 4;
    static constexpr int ProductOfPass = 10;

    bool _ownGuest = false;
    Engine::Ref<Engine::UI::Text> _caption;
    Engine::Ref<UI::BasePopup> _shown;
};

// A canvas of the scene itself, below the UI root's, so the backdrop goes with the scene.
void MakeBackdrop(Engine::GameObject& root)
{
    Engine::GameObject& canvas = root.CreateChild("ReviewCanvas");
    canvas.AddComponent<Engine::UI::RectTransform>().StretchToParent();
    canvas.AddComponent<Engine::UI::Canvas>().SortingOrder = -10;
    canvas.AddComponent<Engine::UI::CanvasScaler>();
    Engine::GameObject& backdrop = canvas.CreateChild("ReviewBackdrop");
    backdrop.AddComponent<Engine::UI::RectTransform>().StretchToParent();
    auto& image = backdrop.AddComponent<Engine::UI::Image>();
    image.Sprite = "ui/popup/Backdrop";
    image.RaycastTarget = false;
}

Engine::UI::Text& PopupReviewer::MakeCaption(Engine::GameObject& front)
{
    Engine::GameObject& node = front.CreateChild("ReviewCaption");
    auto& rect = node.AddComponent<Engine::UI::RectTransform>();
    rect.AnchorMin = { 0.0f, 0.0f };
    rect.AnchorMax = { 1.0f, 0.0f };
    rect.Pivot = { 0.5f, 0.0f };
    rect.AnchoredPosition = { 0.0f, 12.0f };
    rect.SizeDelta = { -80.0f, 48.0f };
    auto& text = node.AddComponent<Engine::UI::Text>();
    text.FontSize = 28.0f;
    text.Color = { 0.86f, 0.88f, 0.94f, 0.85f };
    text.Horizontal = Engine::UI::HorizontalAlignment::Left;
    return text;
}

} // namespace

void BuildPopupReviewScene(Engine::World& world, Engine::Scene& scene)
{
    Engine::GameObject& root = world.CreateObject(scene.GetName());
    auto& camera = root.CreateChild("Main Camera").AddComponent<Engine::Camera>();
    camera.Background = { 0.07f, 0.09f, 0.15f, 1.0f };
    MakeBackdrop(root);
    // The announcements borrow their hero figures here.
    root.CreateChild("ObjectPool").AddComponent<UI::ObjectPool>();
    root.AddComponent<PopupReviewer>();
}

} // namespace App
