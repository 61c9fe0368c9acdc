/*
 * Shows and hides a popup by enabling its Canvas, and keeps the popup pool and the listeners
 * informed. SetOn passes the change to the pool's Transition, which leads to Apply; Apply switches
 * the canvas and calls WhenEnabled or WhenDisabled. Awake handles the first showing, which depends
 * on whether the pool is making the popup hidden, is in a transition, or neither.
 */
#include "game/ui/popups/BasePopup.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/popups/PopupContentFit.h"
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
    // Registration comes before the listeners, so they already find the popup in the pool.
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
    // The Ref reads as null if the popup is gone when the action runs, where a plain this would
    // dangle.
    const Engine::Ref<BasePopup> self(this);
    GetPool().Transition([self, isOn] {
        if (BasePopup* popup = self.Get()) {
            popup->Apply(isOn);
        }
    });
    // The result is true for every request; IsOn tells whether the popup is really showing.
    return true;
}

bool BasePopup::IsOn() const
{
    return _myCanvas != nullptr && _myCanvas->IsEnabled();
}

void BasePopup::Apply(bool isOn)
{
    // Asking for the current state does nothing, so a repeated SetOn(true) neither registers the
    // popup nor raises its listeners twice.
    if (_myCanvas->IsEnabled() == isOn) {
        return;
    }
    _myCanvas->SetEnabled(isOn);
    if (isOn) {
        _showPending = false;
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
    if (const auto* rect = GetComponent<Engine::UI::RectTransform>(); rect != nullptr
        && rect->AnchorMin == Engine::Vec2 { 0.0f, 0.0f } && rect->AnchorMax == Engine::Vec2 { 1.0f, 1.0f }) {
        // Spread over its canvas: its middle may grow on a narrow window.
        GetGameObject().GetOrAddComponent<PopupContentFit>();
    }
    if (GetPool().IsMakingHidden()) {
        // Made by a lookup: nothing shows, registers or is told until the first show.
        _myCanvas->SetEnabled(false);
        // Apply clears this flag at the first real show.
        _showPending = true;
        return;
    }
    // Outside a transition, a popup whose canvas starts enabled is announced at once.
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
        // The canvas is checked again because the popup may have been switched off since Awake.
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
