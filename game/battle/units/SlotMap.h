#pragma once

#include "engine/core/Fatal.h"
#include "game/battle/skills/SlotOrderedMap.h"

#include <string>

namespace Game::Battle {

// A map from identifier to unit that enumerates in slot order (SlotOrderedMap: a new
// entry takes the slot most recently freed by a removal, or else a new slot at the
// end). Every enumeration, every "first" and every tie-break of the registry follows
// this order.
template <typename T> class SlotMap {
public:
    // Fatal when `id` is already present.
    void Add(int id, T& unit)
    {
        if (!_units.Insert(id, &unit)) {
            Engine::Fatal("An item with the same key has already been added. Key: " + std::to_string(id));
        }
    }

    // False when `id` is absent.
    bool Remove(int id) { return _units.Erase(id); }

    void Clear() { _units.Clear(); }

    T* Find(int id) const
    {
        T* const* unit = _units.Find(id);
        return unit ? *unit : nullptr;
    }

    int Count() const { return static_cast<int>(_units.Size()); }

    // `action(id, unit)` for each entry in slot order.
    template <typename Action> void ForEach(Action&& action) const
    {
        _units.ForEach([&](int id, T* unit) { action(id, *unit); });
    }

private:
    SlotOrderedMap<int, T*> _units;
};

} // namespace Game::Battle
