#pragma once

#include <functional>

namespace UI {

// What a popup does after it has closed; set again for each opening that needs it, and
// kept until replaced.
class CloseAction {
public:
    void Replace(std::function<void()> action) { _action = std::move(action); }
    void Run() const
    {
        if (_action) {
            _action();
        }
    }

private:
    std::function<void()> _action;
};

} // namespace UI
