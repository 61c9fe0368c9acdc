#pragma once

#include <functional>
#include <vector>

namespace Game::Match {

// An owner of choices among its items (the result's reward boxes).
template <typename T> class ISelection {
public:
    virtual ~ISelection() = default;
    virtual std::vector<T*> GetSelection() const = 0;
    virtual void AddToSelection(T& adding) = 0;
    virtual void RemoveFromSelection(T& removing) = 0;
    virtual bool CanAddMore() const = 0;
    virtual bool CanRemoveMore() const = 0;
};

// An item that can be chosen, told who owns the choice and what to do when chosen.
template <typename T> class ISelector {
public:
    virtual ~ISelector() = default;
    virtual void SetOnSelected(std::function<void(T&)> action) = 0;
    virtual void SetOnDeselected(std::function<void(T&)> action) = 0;
    virtual void SetSelection(ISelection<T>& selection) = 0;
};

} // namespace Game::Match
