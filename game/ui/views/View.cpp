#include "game/ui/views/View.h"

#include "engine/core/GameObject.h"
#include "game/ui/views/IViewHost.h"

namespace UI {

bool View::SetOn(bool isOn)
{
    GetGameObject().SetActive(isOn);
    return true;
}

void View::WhenDisabled()
{
    StopAllRoutines();
}

void View::Awake()
{
    IViewHost* popup = GetGameObject().GetComponentInParent<IViewHost>();
    if (popup == nullptr) {
        return;
    }
    // A view may go before its popup (a pooled row handed back); the popup must then
    // not call into it.
    const Engine::Ref<View> self(this);
    popup->AddWhenDisabled([self] {
        if (View* view = self.Get()) {
            view->WhenDisabled();
        }
    });
    popup->AddWhenEnabled([self] {
        if (View* view = self.Get()) {
            view->WhenEnabled();
        }
    });
    if (!popup->IsShowPending()) {
        WhenEnabled();
    }
}

} // namespace UI
