/*
 * Pairs each attach with a later detach by listing the watched subjects once each. Only pointers
 * are kept, so a subject has to stay alive until Clear has run.
 */
#include "game/screens/common/SubjectWatch.h"

#include "game/save/Subject.h"

#include <algorithm>

namespace Screens {

void SubjectWatch::Watch(Save::Subject& subject)
{
    if (!IsWatching(subject)) {
        _subjects.push_back(&subject);
        subject.Attach(_observer);
    }
}

void SubjectWatch::Clear()
{
    for (Save::Subject* subject : _subjects) {
        subject->Detach(_observer);
    }
    _subjects.clear();
}

bool SubjectWatch::IsWatching(const Save::Subject& subject) const
{
    return std::find(_subjects.begin(), _subjects.end(), &subject) != _subjects.end();
}

} // namespace Screens
