/*
 * Switches a tab and its page together. A click turns this tab on first and then has the manager
 * turn its siblings off through SetTab, which reports nothing back, so the calls cannot loop.
 */
#include "game/ui/views/TabButton.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/views/IViewHost.h"
#include "game/ui/views/TabButtonManager.h"

namespace UI {

namespace {

// The nearest object from `node` up that holds the popup (the view host) around it.
Engine::GameObject* HostObject(Engine::GameObject& node)
{
    for (Engine::GameObject* at = &node; at != nullptr; at = at->GetParent()) {
        if (at->GetComponent<IViewHost>() != nullptr) {
            return at;
        }
    }
    return nullptr;
}

} // namespace

void TabButton::Awake()
{
    if (auto* button = GetComponent<Engine::UI::Button>()) {
        button->OnClick.Add([this] { OnTabClicked(); });
    }
    // Sets the starting state directly, without telling the manager, so the other tabs are left as
    // they are.
    SetTab(On);
    View::Awake();
}

void TabButton::OnTabClicked()
{
    if (_isOn) {
        return;
    }
    SetTab(true);
    if (TabButtonManager* manager = _manager.Get()) {
        manager->WhenTabOn(*this);
    }
}

void TabButton::SetTab(bool isOn)
{
    // Each tab needs a page of its own: a shared one would be hidden again when the siblings go
    // off.
    if (Engine::GameObject* page = RelatedObject()) {
        page->SetActive(isOn);
    }
    if (isOn) {
        OnOn();
    } else {
        OnOff();
    }
    _isOn = isOn;
}

Engine::GameObject* TabButton::RelatedObject()
{
    // The page is looked up once and then kept; a tab with no path and no page set switches only
    // its looks.
    if (_relatedObj || Page.empty()) {
        return _relatedObj.Get();
    }
    Engine::GameObject* top = &GetGameObject();
    if (Engine::GameObject* host = HostObject(GetGameObject())) {
        top = host;
    } else {
        while (top->GetParent() != nullptr) {
            top = top->GetParent();
        }
    }
    Engine::GameObject* page = top->Find(Page);
    if (page == nullptr) {
        Engine::Fatal("tab '{}' has no page '{}'", GetGameObject().GetName(), Page);
    }
    _relatedObj = page;
    return page;
}

} // namespace UI
