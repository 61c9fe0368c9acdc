#pragma once

#include "game/save/IObserver.h"

#include <vector>

namespace Save {

// A record that views can watch. Observers are not saved and not copied: a copied or
// freshly loaded record starts with none.
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) { }
    Subject& operator=(const Subject&) { return *this; }
    virtual ~Subject() = default;

    // Appends `observer` unless it is already attached.
    void Attach(IObserver& observer);
    void Detach(IObserver& observer);
    std::size_t ObserverCount() const { return _observers.size(); }

protected:
    // Walks by position and re-reads the length before each step, so an observer
    // attached during the walk is told in the same walk.
    void Notify(ObserverType type);

private:
    std::vector<IObserver*> _observers;
};

} // namespace Save
