/*
 * Shows battle numbers that rise from a hit and are then reused. Show() finds a free place, takes
 * a number from the idle pool or makes one, fills it in, lists it as rising and starts it. When
 * its lifetime ends the number calls Release(), which hides it and moves it from the rising list
 * to the idle one. The rising list is also what the search for a free place reads, so it must hold
 * the numbers still on screen.
 */
#include "game/battle/presentation/DamageView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Presentation.h"
#include "engine/core/World.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tweens.h"
#include "game/battle/session/BattleSession.h"
#include "game/ui/pools/InstanceSlot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game::Battle {

void FloatingNumber::Rise(DamageView& view)
{
    _view = &view;
    Engine::GameObject& self = GetGameObject();
    Engine::World& world = GetWorld();
    // Unseen, the number waits out its lifetime where it is: the rise is only drawn.
    if (!world.GetSystem<Engine::Presentation>().IsShown()) {
        StartRoutine(GoBackAfterLifetime());
        return;
    }
    // At one steady speed: an eased rise would carry a newer number, still fast, into an
    // older one slowing above it.
    const Engine::Vec2 from = self.GetTransform().GetPosition();
    world.GetSystem<Engine::Tweens>()
        .Move(self, { from.x, from.y + RiseHeight }, Lifetime)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this] { GoBack(); });
}

Engine::Routine FloatingNumber::GoBackAfterLifetime()
{
    co_await Wait(Lifetime);
    GoBack();
}

void FloatingNumber::GoBack()
{
    // The view is held by a reference that can expire during the rise; with no pool left to return
    // to, the number destroys itself.
    if (DamageView* view = _view.Get()) {
        view->Release(*this);
    } else {
        GetWorld().Destroy(GetGameObject());
    }
}

DamageView* DamageView::Instance(Engine::World& world)
{
    return UI::InstanceSlot<DamageView>::Of(world);
}

void DamageView::Awake()
{
    // A second view in the same world fails the claim and removes itself, so Instance() keeps
    // naming the first.
    if (!GetWorld().GetSystem<UI::InstanceSlot<DamageView>>().Claim(*this)) {
        GetWorld().Destroy(GetGameObject());
    }
}

std::size_t DamageView::ColorIndex(DamageType type, bool isMine)
{
    if (type == DamageType::Normal) {
        // isMine tells who was hit, so the dealer is the other side: a normal hit on my unit takes
        // the Yours colour.
        return static_cast<std::size_t>(isMine ? DamageType::Yours : DamageType::Mine);
    }
    return static_cast<std::size_t>(type);
}

// Rounds up after taking off a sliver that absorbs float noise: 12.3 reads 13, 12.00005 still
// reads 12, 0.2 reads 1 and 0 stays 0.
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
    // Pool entries may have expired or be queued for destruction; those are dropped until a usable
    // one turns up or the pool is empty.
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
    // Without the prefab a bare child will do, because Show() adds the components it needs.
    return GetWorld().GetTemplates().Has(numberPrefab) ? GetWorld().Instantiate(numberPrefab, &GetGameObject())
                                                       : GetGameObject().CreateChild("DamageNumber");
}

void DamageView::Release(FloatingNumber& number)
{
    number.GetGameObject().SetActive(false);
    std::erase_if(_rising, [&number](const Engine::Ref<FloatingNumber>& r) { return !r || r.Get() == &number; });
    _idle.emplace_back(&number);
}

Engine::Vec2 DamageView::SlotPosition(Engine::Vec2 position, int slot)
{
    // Slot 7 is row 1, place 2, step 1 to the left: 0.6 left and 0.12 + 0.45 = 0.57 up. The row is
    // capped at the top one, so slots past the last row would spread further sideways instead of
    // climbing.
    const int ring = std::min(slot / Slots, Rings - 1);
    const int place = slot - ring * Slots;
    const int step = (place + 1) / 2; // 0, 1, 1, 2, 2
    const float side = place % 2 == 1 ? 1.0f : -1.0f;
    return { position.x + side * static_cast<float>(step) * SlotStep,
        position.y + static_cast<float>(step) * SlotRise + static_cast<float>(ring) * CrowdRise };
}

int DamageView::FreeSlot(Engine::Vec2 position, double now)
{
    // A number past its lifetime covers nothing, though it may not be put away yet.
    std::erase_if(_rising,
        [now](const Engine::Ref<FloatingNumber>& r) { return !r || now - r->ShownAt >= FloatingNumber::Lifetime; });
    // Only the numbers within reach of this spot's places can cover one: those are
    // picked out once, not looked at for every place.
    const Engine::Vec2 last = SlotPosition(position, Slots * Rings - 1);
    // The outermost place is 1.2 away and a number covers it from less than 0.6, so nothing beyond
    // 1.8 can matter.
    const float reachX = static_cast<float>(Slots / 2 + 1) * SlotStep;
    const float lowest = position.y - FloatingNumber::PlainHeight;
    const float highest = std::max(last.y, SlotPosition(position, Slots - 1).y) + FloatingNumber::PlainHeight;
    _near.clear();
    // Dereferencing is fine here because the sweep above has just removed expired references.
    for (const Engine::Ref<FloatingNumber>& r : _rising) {
        const Engine::Vec2 at = r->GetTransform().GetPosition();
        if (std::abs(at.x - position.x) < reachX && at.y > lowest && at.y < highest) {
            _near.push_back(at);
        }
    }
    for (int slot = 0; slot < Slots * Rings; ++slot) {
        const Engine::Vec2 place = SlotPosition(position, slot);
        const bool covers = std::ranges::any_of(_near, [&](Engine::Vec2 at) {
            return std::abs(at.x - place.x) < SlotStep && std::abs(at.y - place.y) < FloatingNumber::PlainHeight;
        });
        if (!covers) {
            return slot;
        }
    }
    // All 15 places are covered, so the last one is shared.
    return Slots * Rings - 1;
}

FloatingNumber& DamageView::Show(DamageType type, float number, Engine::Vec2 position, bool isMine)
{
    const double now = Engine::TicksToSeconds(GetWorld().GetClock().FrameNow());
    const int slot = FreeSlot(position, now);
    Engine::GameObject& made = Take();
    // A reused number already has its components, so every field is written again below and
    // nothing remains from its last showing.
    auto* floating = &made.GetOrAddComponent<FloatingNumber>();
    made.GetTransform().SetPosition(SlotPosition(position, slot));
    floating->ShownAt = now;
    floating->Type = type;
    floating->Number = number;
    floating->Text = TextFor(type, number);
    // Only normal and skill hits can turn fever; damage over time, misses and heals keep their own
    // colours and the plain height.
    const bool hit = type == DamageType::Normal || type == DamageType::Skill;
    floating->IsFever = hit && BattleSession::Of(GetWorld()).IsFeverMode;
    floating->Colors = floating->IsFever ? feverColors : textColors.at(ColorIndex(type, isMine));
    auto* label = &made.GetOrAddComponent<Engine::WorldText>();
    label->Text = floating->Text;
    label->Colour = floating->Colors.Top;
    label->Height = floating->IsFever ? FloatingNumber::FeverHeight
        : type == DamageType::Skill   ? FloatingNumber::SkillHeight
                                      : FloatingNumber::PlainHeight;
    _rising.emplace_back(floating);
    // Comes last: Rise() takes the position set above as its start, and its end removes the number
    // from the rising list.
    floating->Rise(*this);
    return *floating;
}

} // namespace Game::Battle
