#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace UI {

// Units, UI figures, effects, backgrounds and followers are made once from their
// templates and then lent out and returned instead of destroyed. A pooled object
// keeps the name it was made from and is found again by it. One instance per world;
// a second one destroys its own object.
class ObjectPool : public Engine::Component {
public:
    using Pool = std::vector<Engine::Ref<Engine::GameObject>>;

    static ObjectPool* Instance(Engine::World& world);

    void Awake() override;

    Engine::GameObject& GetCharacter(int id, Engine::GameObject* parent);
    Engine::GameObject& GetUICharacter(int id, Engine::GameObject* parent);
    template <typename T> T& GetLobbyCharacter(int id, Engine::GameObject* parent);
    Engine::GameObject& GetLobbyCharacterObject(int id, Engine::GameObject* parent);
    // Stays where it was last used; the caller places it.
    Engine::GameObject& GetEffect(std::string_view spell);
    Engine::GameObject& GetBackground(std::string_view background);

    // The first pooled object named `name`, else a new one made from `path` + `name`.
    Engine::GameObject& GetObject(
        std::string_view path, std::string_view name, Pool& pool, Engine::GameObject* parent, bool setPos);

    void CharacterUseDone(Engine::GameObject& object) { Return(object, _characters); }
    void UICharacterUseDone(Engine::GameObject& object) { Return(object, _uiCharacters); }
    void LobbyCharacterUseDone(Engine::GameObject& object) { Return(object, _lobbyCharacters); }
    void BackgroundUseDone(Engine::GameObject& object) { Return(object, _bgs); }
    // The effect has hidden itself when its animation ended.
    void EffectUseDone(Engine::GameObject& object) { _effects.emplace_back(&object); }

    // A follower carrying `T` (made under the pool, named "follower", when none is pooled).
    template <typename T> T& GetObjectFollower();
    void FollowUseDone(Engine::GameObject& follower) { _characterFollowers.emplace_back(&follower); }

    // `time` times: wait `interval` seconds, then `doIt`; `end` right after the last
    // one (at once when `time` is 0 or less).
    Engine::RoutineHandle GetCoroutine(
        double interval, int time, std::function<void()> doIt, std::function<void()> end);

    std::size_t PooledCount(const Pool& pool) const;
    const Pool& Characters() const { return _characters; }
    const Pool& UICharacters() const { return _uiCharacters; }
    const Pool& LobbyCharacters() const { return _lobbyCharacters; }
    const Pool& Effects() const { return _effects; }
    const Pool& Backgrounds() const { return _bgs; }
    const Pool& Followers() const { return _characterFollowers; }

private:
    void Return(Engine::GameObject& object, Pool& pool);
    // The first live pooled follower, at local zero and active; null when none.
    Engine::GameObject* TakeFollower();
    [[noreturn]] static void FailMissingComponent(const Engine::GameObject& object);

    Pool _characters;
    Pool _uiCharacters;
    Pool _lobbyCharacters;
    Pool _effects;
    Pool _bgs;
    Pool _characterFollowers;
};

template <typename T> T& ObjectPool::GetLobbyCharacter(int id, Engine::GameObject* parent)
{
    Engine::GameObject& figure = GetLobbyCharacterObject(id, parent);
    T* component = figure.GetComponent<T>();
    if (!component) {
        FailMissingComponent(figure);
    }
    return *component;
}

template <typename T> T& ObjectPool::GetObjectFollower()
{
    if (Engine::GameObject* pooled = TakeFollower()) {
        if (T* follower = pooled->GetComponent<T>()) {
            return *follower;
        }
        FailMissingComponent(*pooled);
    }
    return GetGameObject().CreateChild("follower").AddComponent<T>();
}

} // namespace UI
