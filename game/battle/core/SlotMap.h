#pragma once

#include "engine/core/Fatal.h"

#include <string>
#include <vector>

namespace Game::Battle {

// A map from identifier to unit that enumerates in slot order: a new entry takes the
// slot most recently freed by a removal, or else a new slot at the end. With no
// removals that is insertion order. Every enumeration, every "first" and every
// tie-break of the registry follows this order.
template <typename T> class SlotMap {
public:
    // Fatal when `id` is already present.
    void Add(int id, T& unit)
    {
        if (Find(id) != nullptr) {
            Engine::Fatal("An item with the same key has already been added. Key: " + std::to_string(id));
        }
        if (_freed.empty()) {
            _slots.push_back(Slot { id, &unit });
        } else {
            _slots[_freed.back()] = Slot { id, &unit };
            _freed.pop_back();
        }
        ++_count;
    }

    // False when `id` is absent.
    bool Remove(int id)
    {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].Unit != nullptr && _slots[i].Id == id) {
                _slots[i].Unit = nullptr;
                _freed.push_back(i);
                --_count;
                return true;
            }
        }
        return false;
    }

    void Clear()
    {
        _slots.clear();
        _freed.clear();
        _count = 0;
    }

    T* Find(int id) const
    {
        for (const Slot& slot : _slots) {
            if (slot.Unit != nullptr && slot.Id == id) {
                return slot.Unit;
            }
        }
        return nullptr;
    }

    int Count() const { return _count; }

    // `action(id, unit)` for each entry in slot order.
    template <typename Action> void ForEach(Action&& action) const
    {
        for (const Slot& slot : _slots) {
            if (slot.Unit != nullptr) {
                action(slot.Id, *slot.Unit);
            }
        }
    }

private:
    struct Slot {
        int Id = 0;
        T* Unit = nullptr;
    };

    std::vector<Slot> _slots;
    std::vector<std::size_t> _freed; // most recently freed last
    int _count = 0;
};

} // namespace Game::Battle
