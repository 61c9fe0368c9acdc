#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Text;
} // namespace UI
} // namespace Engine

namespace Game::Match {

class ISpellSetter;

// The player's spell button: usable from the match start, then a cool-down counted
// down in whole seconds after every press. A press while cooling down says how long
// is left (text 6010).
class SpellUseButton final : public Engine::Component {
public:
    static constexpr int CoolDownText = 6010;

    void Awake() override;
    void OnDisable() override;

    void SetSpellSetter(ISpellSetter& setter) { _spellSetter = &setter; }
    void StartGame();

    bool IsUsable() const;
    const std::string& CoolTimeText() const;
    // The message of the last press while cooling down.
    const std::string& LastRefusal() const { return _lastRefusal; }
    Engine::UI::Button& GetButton();

private:
    void EnablingSpellUse(bool isEnable);
    void OnButtonClicked();
    void OnDisabledClicked();
    void UseSpell();
    void ReturnReadyEffect();
    Engine::Routine SpellCoolTimeRoutine();

    Engine::UI::Button* _button = nullptr;
    Engine::UI::Text* _coolTimeText = nullptr;
    ISpellSetter* _spellSetter = nullptr;
    Engine::Ref<Engine::GameObject> _canUseEffect;
    std::string _lastRefusal;
};

} // namespace Game::Match
