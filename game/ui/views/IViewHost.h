#pragma once

#include <functional>

namespace UI {

// What a view asks of the popup it sits in: to be told when the popup shows and hides.
class IViewHost {
public:
    virtual ~IViewHost() = default;

    virtual void AddWhenEnabled(std::function<void()> action) = 0;
    virtual void AddWhenDisabled(std::function<void()> action) = 0;
    // Made during another popup's transition, the host's show is still to come; the
    // views made with it are told by that show, not at their own creation.
    virtual bool IsShowPending() const = 0;
};

} // namespace UI
