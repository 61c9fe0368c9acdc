#pragma once

#include "game/meta/Dictionary.h"
#include "game/meta/Repository.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {
class Preferences;
class Random;
class World;
} // namespace Engine

namespace Meta {

// The design data of one game: every table and derived index, each loaded on first
// use and kept for the life of the game. The game owns one and lists it in its context;
// the repositories reach it through Current(), so a test builds a fresh game and drops
// it, and nothing outlives it.
class DesignData {
public:
    // The preferences give the language; the generator serves the lookups that draw
    // (bots, shop counts, spell thresholds).
    DesignData(const Engine::Resources& resources, Engine::Preferences& preferences, Engine::Random& random);
    explicit DesignData(Engine::World& world);
    DesignData(const DesignData&) = delete;
    DesignData& operator=(const DesignData&) = delete;

    // The design data of the running game; fatal when no game runs.
    static DesignData& Current();
    static bool HasCurrent();

    // The table of Row, read from its resource the first time.
    template <typename Row> const Dictionary<Row>& Table() { return Cached<TableOf<Row>>().Rows; }

    // Only the bot table is ever written (its rolled Score).
    template <typename Row> Dictionary<Row>& MutableTable() { return Cached<TableOf<Row>>().Rows; }

    // A value built from this design data on first use (an index over a table, the
    // language flag); T is constructible from DesignData&. A constructor that fails
    // leaves nothing behind, so every later use fails the same way.
    template <typename T> T& Cached()
    {
        const auto found = _cache.find(std::type_index(typeid(T)));
        if (found != _cache.end()) {
            return static_cast<Holder<T>&>(*found->second).Value;
        }
        auto holder = std::make_unique<Holder<T>>(*this);
        T& value = holder->Value;
        _cache.emplace(std::type_index(typeid(T)), std::move(holder));
        return value;
    }

    const Engine::Resources& GetResources() const { return _resources; }
    Engine::Preferences& GetPreferences() { return _preferences; }
    Engine::Random& GetRandom() { return _random; }

private:
    template <typename Row> struct TableOf {
        explicit TableOf(DesignData& data)
            : Rows(Repository<Row>::GetDataAsDictionary(data.GetResources(), ResourceName<Row>()))
        {
        }
        Dictionary<Row> Rows;
    };

    struct Slot {
        virtual ~Slot() = default;
    };

    template <typename T> struct Holder final : Slot {
        explicit Holder(DesignData& data)
            : Value(data)
        {
        }
        T Value;
    };

    const Engine::Resources& _resources;
    Engine::Preferences& _preferences;
    Engine::Random& _random;
    std::unordered_map<std::type_index, std::unique_ptr<Slot>> _cache;
};

// The table of Row in the running game's design data.
template <typename Row> const Dictionary<Row>& CurrentTable()
{
    return DesignData::Current().Table<Row>();
}

} // namespace Meta
