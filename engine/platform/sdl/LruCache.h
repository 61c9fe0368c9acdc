#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace Engine {

// A map that holds at most `capacity` entries and, when full, forgets the entry
// used longest ago. Find and Insert both count as a use.
template <typename Key, typename Value, typename Hash = std::hash<Key>> class LruCache {
public:
    explicit LruCache(std::size_t capacity)
        : _capacity(capacity == 0 ? 1 : capacity)
    {
    }

    Value* Find(const Key& key)
    {
        auto found = _index.find(key);
        if (found == _index.end()) {
            return nullptr;
        }
        _order.splice(_order.begin(), _order, found->second);
        return &found->second->second;
    }

    Value& Insert(Key key, Value value)
    {
        if (auto found = _index.find(key); found != _index.end()) {
            found->second->second = std::move(value);
            _order.splice(_order.begin(), _order, found->second);
            return found->second->second;
        }
        if (_order.size() == _capacity) {
            _index.erase(_order.back().first);
            _order.pop_back();
        }
        _order.emplace_front(std::move(key), std::move(value));
        _index.emplace(_order.front().first, _order.begin());
        return _order.front().second;
    }

    std::size_t Size() const { return _order.size(); }
    std::size_t Capacity() const { return _capacity; }

private:
    using Entry = std::pair<Key, Value>;

    std::size_t _capacity;
    std::list<Entry> _order; // most recently used first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> _index;
};

} // namespace Engine
