#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/views/TabButtonManager.h"
#include "game/ui/views/View.h"

#include <string>

namespace UI {

// One tab of a row: pressed, it shows its page and its manager turns the others off.
// Its own button on the same object presses it.
class TabButton : public View {
public:
    // Path of the page below the nearest popup (or the top of the tree), set on the
    // object; or the page set by code.
    std::string Page;
    // Whether the tab starts on.
    bool On = false;

    void SetRelatedObject(Engine::GameObject* page) { _relatedObj = page; }
    void SetManager(TabButtonManager* manager) { _manager = manager; }

    // A press: nothing when the tab is on; otherwise on, and the others off.
    void OnTabClicked();
    void ForceClick() { OnTabClicked(); }
    void SetTab(bool isOn);
    bool IsOn() const { return _isOn; }

    void Awake() override;

protected:
    // The tab's looks.
    virtual void OnOn() = 0;
    virtual void OnOff() = 0;

private:
    Engine::GameObject* RelatedObject();

    Engine::Ref<Engine::GameObject> _relatedObj;
    Engine::Ref<TabButtonManager> _manager;
    bool _isOn = false;
};

} // namespace UI
