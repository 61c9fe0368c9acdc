/*
 * Keeps a menu dot in step with the saved records: enabling attaches to the subjects a subclass
 * names, a report that passes Reacts redraws the dot from ShouldShow, and disabling detaches.
 */
#include "game/screens/lobby/MenuNotify.h"

#include "engine/core/GameObject.h"
#include "game/save/Subject.h"
#include "game/save/UserDB.h"

namespace Screens {

void MenuNotify::Awake()
{
    _dot = &GetGameObject().FindRequired("Notify");
}

void MenuNotify::OnEnable()
{
    if (!Save::UserDB::IsLoaded()) {
        _dot->SetActive(false);
        return;
    }
    // The list is kept so that OnDisable detaches from exactly these subjects, even if Watched
    // would answer differently by then.
    _watched = Watched();
    for (Save::Subject* subject : _watched) {
        subject->Attach(*this);
    }
    Redraw();
}

void MenuNotify::OnDisable()
{
    if (Save::UserDB::IsLoaded()) {
        for (Save::Subject* subject : _watched) {
            subject->Detach(*this);
        }
    }
    _watched.clear();
}

void MenuNotify::UpdateStatus(Save::ObserverType type)
{
    if (Reacts(type)) {
        Redraw();
    }
}

bool MenuNotify::IsDotShown() const
{
    return _dot->IsActiveSelf();
}

void MenuNotify::Redraw()
{
    _dot->SetActive(ShouldShow());
}

} // namespace Screens
