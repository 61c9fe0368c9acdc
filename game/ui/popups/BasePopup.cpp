#include "game/ui/popups/BasePopup.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/ui/popups/PopupPool.h"

namespace UI {

void BasePopup::AddWhenEnabled(std::function<void()> action)
{
    _whenEnabled.Add(std::move(action));
}

void BasePopup::AddWhenDisabled(std::function<void()> action)
{
    _whenDisabled.Add(std::move(action));
}

void BasePopup::Close()
{
    StopAllRoutines();
    SetOn(false);
}

void BasePopup::WhenEnabled()
{
    if (JoinsStacks()) {
        GetPool().AddPopup(*this);
    }
    _whenEnabled.Raise();
}

void BasePopup::WhenDisabled()
{
    if (JoinsStacks()) {
        GetPool().RemovePopup(*this);
    }
    _whenDisabled.Raise();
}

bool BasePopup::SetOn(bool isOn)
{
    const Engine::Ref<BasePopup> self(this);
    GetPool().Transition([self, isOn] {
        if (BasePopup* popup = self.Get()) {
            popup->Apply(isOn);
        }
    });
    return true;
}

bool BasePopup::IsOn() const
{
    return _myCanvas != nullptr && _myCanvas->IsEnabled();
}

void BasePopup::Apply(bool isOn)
{
    if (_myCanvas->IsEnabled() == isOn) {
        return;
    }
    _myCanvas->SetEnabled(isOn);
    if (isOn) {
        WhenEnabled();
    } else {
        WhenDisabled();
    }
}

void BasePopup::Awake()
{
    _myCanvas = GetComponent<Engine::UI::Canvas>();
    if (_myCanvas == nullptr) {
        Engine::Fatal("popup '{}' has no Canvas to show and hide it by", GetGameObject().GetName());
    }
    if (!GetPool().IsInTransition()) {
        if (IsOn()) {
            WhenEnabled();
        }
        return;
    }
    _showPending = true;
    const Engine::Ref<BasePopup> self(this);
    GetPool().Transition([self] {
        BasePopup* popup = self.Get();
        if (popup == nullptr) {
            return;
        }
        popup->_showPending = false;
        if (popup->IsOn()) {
            popup->WhenEnabled();
        }
    });
}

PopupPool& BasePopup::GetPool() const
{
    return PopupPool::Instance(GetWorld());
}

} // namespace UI
