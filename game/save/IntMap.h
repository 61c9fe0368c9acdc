#pragma once

#include "engine/core/Fatal.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Save {

// A map from int keys that enumerates in insertion order and keeps each value at one
// address for its life, so observers may hold on to the values.
template <typename T> class IntMap {
public:
    T* Find(int key)
    {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &found->second;
    }
    const T* Find(int key) const
    {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &found->second;
    }
    T& At(int key, std::string_view what)
    {
        if (T* value = Find(key)) {
            return *value;
        }
        Engine::Fatal("player data has no {} {}", what, key);
    }
    const T& At(int key, std::string_view what) const
    {
        if (const T* value = Find(key)) {
            return *value;
        }
        Engine::Fatal("player data has no {} {}", what, key);
    }
    bool Contains(int key) const { return _values.contains(key); }
    std::size_t Size() const { return _keys.size(); }
    bool Empty() const { return _keys.empty(); }
    const std::vector<int>& Keys() const { return _keys; }

    // Replaces the value of `key`, or appends the key.
    T& Set(int key, T value)
    {
        const auto [at, added] = _values.insert_or_assign(key, std::move(value));
        if (added) {
            _keys.push_back(key);
        }
        return at->second;
    }
    void Erase(int key)
    {
        if (_values.erase(key) != 0) {
            std::erase(_keys, key);
        }
    }
    void Clear()
    {
        _values.clear();
        _keys.clear();
    }

    template <typename F> void ForEach(F&& action)
    {
        for (const int key : _keys) {
            action(key, _values.at(key));
        }
    }
    template <typename F> void ForEach(F&& action) const
    {
        for (const int key : _keys) {
            action(key, _values.at(key));
        }
    }

private:
    std::vector<int> _keys;
    std::unordered_map<int, T> _values;
};

} // namespace Save
