#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <map>
#include <string>
#include <string_view>

namespace UI {

// The persistent UI root: the default canvas "Canvas" where views and popups are made,
// the front canvas "FrontCanvas" drawn above it, and a registry of named views that
// others must find. One per game: a second root destroys its own object. It hands the
// back key to the popup pool and opens the messages player-data operations ask for.
class ViewMaker : public Engine::Component {
public:
    // The root of the game running in `world`; fatal when none has been made.
    static ViewMaker& Instance(Engine::World& world);
    static bool Exists(Engine::World& world);

    // Makes the UI template `name` under `parent` (the default canvas when null).
    Engine::GameObject& MakeView(std::string_view name, Engine::GameObject* parent = nullptr);
    // The same, returning the made object's component T (null when it has none).
    template <typename T> T* MakeView(std::string_view name, Engine::GameObject* parent = nullptr)
    {
        return MakeView(name, parent).GetComponent<T>();
    }

    // Adds or replaces the view saved under `name`.
    void SaveView(std::string name, Engine::Component& view);
    // The component T of the view saved under `name`; null when none is saved (or gone).
    template <typename T> T* GetView(std::string_view name) const
    {
        Engine::GameObject* saved = SavedObject(name);
        return saved == nullptr ? nullptr : saved->GetComponent<T>();
    }
    bool Have(std::string_view name) const { return SavedObject(name) != nullptr; }

    Engine::GameObject& GetDefaultParent() const { return *_defaultParent; }
    Engine::GameObject& Front() const { return *_frontParent; }

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::GameObject* SavedObject(std::string_view name) const;
    void InstallMessageOpeners();

    Engine::GameObject* _defaultParent = nullptr;
    Engine::GameObject* _frontParent = nullptr;
    std::map<std::string, Engine::Ref<Engine::GameObject>, std::less<>> _nameToTransform;
    Engine::Event<>::Token _backKey = 0;
    bool _isRoot = false;
};

} // namespace UI
