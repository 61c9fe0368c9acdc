#pragma once

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace Game::Match {

class IMatchDraws;
class SpellUseButton;

// The spell panel under the lane: hidden when the player has no spell; otherwise a
// spell button with one spell, or with trait 13 and two spells both. Decided when
// the battle scene starts.
class SpellView final : public Engine::Component {
public:
    static constexpr int TwoSpellsTrait = 13;

    // The match start: the spell button of the view on `spellView`, if the player has
    // one, becomes usable.
    static void StartButton(Engine::GameObject* spellView);

    void Awake() override;

    // Null when the player has no spell. Decides first when asked before the view
    // has woken.
    SpellUseButton* Button();
    // The draws of the random spell, for a scripted match.
    void SetDraws(IMatchDraws* draws);

private:
    void SetUp();

    SpellUseButton* _button = nullptr;
    bool _isSet = false;
};

} // namespace Game::Match
