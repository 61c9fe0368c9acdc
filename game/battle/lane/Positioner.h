#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace Engine {
class BoxCollider;
class SortingGroup;
} // namespace Engine

namespace Game::Battle {

// Places a standing hero in a row of its stack: a little higher per row, drawn behind
// the rows in front, and out of reach of enemy sensors unless in row 0.
class Positioner : public Engine::Component {
public:
    static constexpr float RowHeight = 0.3f;
    static constexpr int FrontSortingOrder = 5;

    void Awake() override;

    void Enabling(Engine::Vec2 movingPosition);
    void ChangeOrder(bool isAdd);
    void SetOrder(int order);

    int GetOrder() const { return _order; }

private:
    Engine::SortingGroup* _sortingGroup = nullptr;
    Engine::BoxCollider* _bodyCollider = nullptr;
    Engine::Vec2 _movingPosition;
    int _order = 0;
};

} // namespace Game::Battle
