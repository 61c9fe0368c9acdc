/*
 * Turns a row number into height, drawing order and whether the body can be hit. ChangeOrder asks
 * OrderManager for the row at the hero's current x; OrderManager also calls SetOrder directly when
 * a hero in front leaves.
 */
#include "game/battle/lane/Positioner.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "game/battle/lane/OrderManager.h"

namespace Game::Battle {

void Positioner::Awake()
{
    _sortingGroup = &GetGameObject().GetOrAddComponent<Engine::SortingGroup>();
    Engine::GameObject* body = GetGameObject().Find("BodyCollider");
    _bodyCollider = body ? body->GetComponent<Engine::BoxCollider>() : nullptr;
    if (!_bodyCollider) {
        Engine::Fatal("unit '{}' has no box on its child 'BodyCollider'", GetGameObject().GetName());
    }
}

void Positioner::Enabling(Engine::Vec2 movingPosition)
{
    _movingPosition = movingPosition;
}

void Positioner::ChangeOrder(bool isAdd)
{
    _movingPosition = GetTransform().GetLocalPosition();
    // Leaving returns 0, which puts the hero back on the ground with its body box on.
    SetOrder(OrderManager::Instance(GetWorld()).ChangeOrder(isAdd, _movingPosition.x, *this));
}

void Positioner::SetOrder(int order)
{
    _order = order;
    Engine::Transform& transform = GetTransform();
    // Row 2 stands at y 0.6 with sorting order 3 and its box off; x is kept.
    transform.SetLocalPosition({ transform.GetLocalPosition().x, static_cast<float>(order) * RowHeight });
    _sortingGroup->SortingOrder = FrontSortingOrder - order;
    _bodyCollider->SetEnabled(order == 0);
}

} // namespace Game::Battle
