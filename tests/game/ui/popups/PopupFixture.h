#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/popups/ViewMaker.h"
#include "game/ui/views/View.h"
#include "support/TestWorld.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// Records what a popup tells the views inside it; an optional action runs on a show
// or a hide (to open or close popups from inside a transition).
class ProbeView : public UI::View {
public:
    std::vector<std::string>* Log = nullptr;
    std::function<void()> OnShow;
    std::function<void()> OnHide;
    int Shown = 0;
    int Hidden = 0;

    void WhenEnabled() override
    {
        ++Shown;
        Record("show");
        if (OnShow) {
            OnShow();
        }
    }
    void WhenDisabled() override
    {
        UI::View::WhenDisabled();
        ++Hidden;
        Record("hide");
        if (OnHide) {
            OnHide();
        }
    }

private:
    void Record(const char* what)
    {
        if (Log != nullptr) {
            Log->push_back(GetGameObject().GetParent()->GetName() + " " + what);
        }
    }
};

// The lobby's home popup as the pool sees it: never on a stack.
class HomeProbe : public UI::BasePopup {
protected:
    bool JoinsStacks() const override { return false; }
};

// A fresh world with the UI root and the popup pool, with popups made from code
// templates so each test picks the classes it needs.
class PopupWorld {
public:
    PopupWorld()
    {
        Engine::World& world = _world.World();
        world.GetScenes().Register(1, "main", [](Engine::World&, Engine::Scene&) {});
        world.GetScenes().Register(3, "battle", [](Engine::World&, Engine::Scene&) {});
        Engine::GameObject& root = world.CreateObject("UIRoot");
        for (const char* name : { "Canvas", "FrontCanvas" }) {
            Engine::GameObject& canvas = root.CreateChild(name);
            canvas.AddComponent<Engine::UI::RectTransform>();
            canvas.AddComponent<Engine::UI::Canvas>();
        }
        root.AddComponent<UI::ViewMaker>();
    }

    Engine::World& World() { return _world.World(); }
    TestWorld& Frames() { return _world; }
    UI::PopupPool& Pool() { return UI::PopupPool::Instance(World()); }

    void LoadScene(int index)
    {
        World().GetScenes().LoadScene(index);
        World().FlushPending();
    }

    // Makes every popup of the template `name` carry T (set up by `setup`) and a probe
    // view child.
    template <typename T> void Define(const std::string& name, std::function<void(T&)> setup = {})
    {
        World().GetTemplates().Register(name, [setup](Engine::GameObject& root) {
            root.AddComponent<Engine::UI::RectTransform>();
            root.AddComponent<Engine::UI::Canvas>();
            root.AddComponent<Engine::UI::CanvasGroup>();
            T& popup = root.AddComponent<T>();
            if (setup) {
                setup(popup);
            }
            Engine::GameObject& probe = root.CreateChild("Probe");
            probe.AddComponent<Engine::UI::RectTransform>();
            probe.AddComponent<ProbeView>();
        });
    }

    static ProbeView& ProbeOf(UI::BasePopup& popup)
    {
        return *popup.GetGameObject().Find("Probe")->GetComponent<ProbeView>();
    }

    // A home popup under the UI root, registered as the lobby does.
    HomeProbe& MakeHome()
    {
        Engine::GameObject& home = UI::ViewMaker::Instance(World()).GetDefaultParent().CreateChild("Home");
        home.AddComponent<Engine::UI::RectTransform>();
        home.AddComponent<Engine::UI::Canvas>();
        auto& popup = home.AddComponent<HomeProbe>();
        Pool().AddPopup(UI::PopupType::Home, popup);
        return popup;
    }

    // The names of the shown popups of a stack, bottom first.
    static std::vector<std::string> Names(const std::vector<UI::BasePopup*>& stack)
    {
        std::vector<std::string> names;
        for (const UI::BasePopup* popup : stack) {
            names.push_back(popup->GetGameObject().GetName());
        }
        return names;
    }

private:
    TestWorld _world;
};

} // namespace Testing
