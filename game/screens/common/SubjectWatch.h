#pragma once

#include <vector>

namespace Save {
class IObserver;
class Subject;
} // namespace Save

namespace Screens {

// The records one view listens to while it is shown. A view watches what it draws
// and lets go of all of it when hidden or destroyed, so no record keeps a pointer to a
// view that is gone.
class SubjectWatch {
public:
    explicit SubjectWatch(Save::IObserver& observer)
        : _observer(observer)
    {
    }
    SubjectWatch(const SubjectWatch&) = delete;
    SubjectWatch& operator=(const SubjectWatch&) = delete;
    ~SubjectWatch() { Clear(); }

    // Attaches once, however often it is asked.
    void Watch(Save::Subject& subject);
    void Clear();
    bool IsWatching(const Save::Subject& subject) const;

private:
    Save::IObserver& _observer;
    std::vector<Save::Subject*> _subjects;
};

} // namespace Screens
