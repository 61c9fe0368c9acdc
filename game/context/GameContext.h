#pragma once

#include <typeindex>
#include <unordered_map>

namespace Context {

// The parts of the running game that deep code reaches through accessors of their own
// (the design data, the player state, the services), found here by type. The game owns
// the parts and this table and lists each part it builds; the accessors ask Running().
// One game runs at a time: building a second while one lives is fatal, and when the
// game goes, every accessor fails alike until the next one is built.
class GameContext {
public:
    // Puts the running game aside while it lives, so that one other game can run
    // meanwhile (a replay watched from the lobby, in a game of its own). The game set
    // aside must not run until this goes, and the other game must go first.
    class SetAside {
    public:
        SetAside();
        SetAside(const SetAside&) = delete;
        SetAside& operator=(const SetAside&) = delete;
        ~SetAside();

    private:
        GameContext* _aside;
    };

    GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;
    ~GameContext();

    // The context of the game that is running; nothing when none is.
    static GameContext* Running();

    template <typename Part> void Add(Part& part) { _parts[std::type_index(typeid(Part))] = &part; }
    // For a part that goes before the game does.
    template <typename Part> void Remove() { _parts.erase(std::type_index(typeid(Part))); }
    // The part of type Part, when the game has one.
    template <typename Part> Part* Find() const
    {
        const auto found = _parts.find(std::type_index(typeid(Part)));
        return found == _parts.end() ? nullptr : static_cast<Part*>(found->second);
    }
    // The running game's part of type Part; nothing when no game runs or it has none.
    template <typename Part> static Part* FindRunning()
    {
        const GameContext* running = Running();
        return running == nullptr ? nullptr : running->Find<Part>();
    }

private:
    std::unordered_map<std::type_index, void*> _parts;
};

} // namespace Context
