#include "game/battle/presentation/DamageView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tweens.h"
#include "game/ui/pools/InstanceSlot.h"

#include <fmt/format.h>

#include <cmath>

namespace Game::Battle {

void FloatingNumber::Rise(DamageView& view)
{
    _view = &view;
    Engine::GameObject& self = GetGameObject();
    const Engine::Vec2 from = self.GetTransform().GetPosition();
    Engine::World* world = &GetWorld();
    world->GetSystem<Engine::Tweens>().Move(self, { from.x, from.y + RiseHeight }, Lifetime).OnComplete([this, world] {
        if (DamageView* view = _view.Get()) {
            view->Release(*this);
        } else {
            world->Destroy(GetGameObject());
        }
    });
}

DamageView* DamageView::Instance(Engine::World& world)
{
    return UI::InstanceSlot<DamageView>::Of(world);
}

void DamageView::Awake()
{
    if (!GetWorld().GetSystem<UI::InstanceSlot<DamageView>>().Claim(*this)) {
        GetWorld().Destroy(GetGameObject());
    }
}

std::size_t DamageView::ColorIndex(DamageType type, bool isMine)
{
    if (type == DamageType::Normal) {
        return static_cast<std::size_t>(isMine ? DamageType::Yours : DamageType::Mine);
    }
    return static_cast<std::size_t>(type);
}

std::string DamageView::TextFor(DamageType type, float number) const
{
    if (type == DamageType::Miss) {
        return "Miss";
    }
    // Whole numbers as a player reads them; a fraction of a point still shows as 1.
    const auto whole = static_cast<long long>(std::ceil(number - 0.0001f));
    return type == DamageType::Heal ? plus + fmt::format("{}", whole) : fmt::format("{}", whole);
}

Engine::GameObject& DamageView::Take()
{
    while (!_idle.empty()) {
        FloatingNumber* pooled = _idle.back().Get();
        _idle.pop_back();
        if (pooled && !pooled->GetGameObject().IsDestroyQueued()) {
            // The newest number is drawn over the older ones.
            pooled->GetGameObject().SetSiblingIndex(GetGameObject().GetChildCount() - 1);
            pooled->GetGameObject().SetActive(true);
            return pooled->GetGameObject();
        }
    }
    return GetWorld().GetTemplates().Has(numberPrefab) ? GetWorld().Instantiate(numberPrefab, &GetGameObject())
                                                       : GetGameObject().CreateChild("DamageNumber");
}

void DamageView::Release(FloatingNumber& number)
{
    number.GetGameObject().SetActive(false);
    _idle.emplace_back(&number);
}

FloatingNumber& DamageView::Show(DamageType type, float number, Engine::Vec2 position, bool isMine)
{
    Engine::GameObject& made = Take();
    auto* floating = &made.GetOrAddComponent<FloatingNumber>();
    made.GetTransform().SetPosition(position);
    floating->Type = type;
    floating->Number = number;
    floating->Text = TextFor(type, number);
    floating->Colors = textColors.at(ColorIndex(type, isMine));
    auto* label = &made.GetOrAddComponent<Engine::WorldText>();
    label->Text = floating->Text;
    label->Colour = floating->Colors.Top;
    floating->Rise(*this);
    return *floating;
}

} // namespace Game::Battle
