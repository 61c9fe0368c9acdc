/*
 * Keeps a list of observers it does not own, each at most once, and tells them of a change in the
 * order they attached.
 */
#include "game/save/Subject.h"

#include <algorithm>

namespace Save {

void Subject::Attach(IObserver& observer)
{
    if (std::find(_observers.begin(), _observers.end(), &observer) == _observers.end()) {
        _observers.push_back(&observer);
    }
}

void Subject::Detach(IObserver& observer)
{
    std::erase(_observers, &observer);
}

void Subject::Notify(ObserverType type)
{
    for (std::size_t i = 0; i < _observers.size(); ++i) {
        _observers[i]->UpdateStatus(type);
    }
}

} // namespace Save
