#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// A list of listeners called in the order they were added. Removing a listener while
// the event is raised is safe: it is skipped and swept afterwards; a listener added
// while raising is first called on the next raise.
template <typename... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Add(Listener listener)
    {
        _listeners.push_back({ ++_lastToken, std::move(listener) });
        return _lastToken;
    }

    void Remove(Token token)
    {
        for (auto& entry : _listeners) {
            if (entry.token == token) {
                entry.listener = nullptr;
            }
        }
        if (_raising == 0) {
            Sweep();
        }
    }

    void Raise(Args... args)
    {
        ++_raising;
        const std::size_t count = _listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_listeners[i].listener) {
                _listeners[i].listener(args...);
            }
        }
        if (--_raising == 0) {
            Sweep();
        }
    }

    bool Empty() const { return _listeners.empty(); }

private:
    struct Entry {
        Token token;
        Listener listener;
    };

    void Sweep()
    {
        std::erase_if(_listeners, [](const Entry& e) { return !e.listener; });
    }

    std::vector<Entry> _listeners;
    Token _lastToken = 0;
    int _raising = 0;
};

} // namespace Engine
