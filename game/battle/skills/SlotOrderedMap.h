#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace Game::Battle {

// A small map that enumerates in slot order: a new entry takes the slot most recently
// freed by a removal, or else a new slot at the end. With no removals this is insertion
// order. Keys are compared linearly; the maps it serves hold a handful of entries.
template <typename Key, typename Value> class SlotOrderedMap {
public:
    // False, and nothing changes, when `key` is already present.
    bool Insert(const Key& key, Value value)
    {
        if (Find(key) != nullptr) {
            return false;
        }
        if (_freed.empty()) {
            _slots.emplace_back(std::in_place, key, std::move(value));
        } else {
            _slots[_freed.back()].emplace(key, std::move(value));
            _freed.pop_back();
        }
        ++_count;
        return true;
    }

    bool Erase(const Key& key)
    {
        for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
            if (_slots[slot] && _slots[slot]->first == key) {
                _slots[slot].reset();
                _freed.push_back(slot);
                --_count;
                return true;
            }
        }
        return false;
    }

    const Value* Find(const Key& key) const
    {
        for (const auto& slot : _slots) {
            if (slot && slot->first == key) {
                return &slot->second;
            }
        }
        return nullptr;
    }

    // Calls `action(key, value)` for each entry in slot order.
    template <typename Action> void ForEach(Action&& action) const
    {
        for (const auto& slot : _slots) {
            if (slot) {
                action(slot->first, slot->second);
            }
        }
    }

    std::size_t Size() const { return _count; }
    bool Empty() const { return _count == 0; }

    void Clear()
    {
        _slots.clear();
        _freed.clear();
        _count = 0;
    }

private:
    std::vector<std::optional<std::pair<Key, Value>>> _slots;
    std::vector<std::size_t> _freed;
    std::size_t _count = 0;
};

} // namespace Game::Battle
