#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Text;
}

namespace Game::Match {

// Walks a new player through the first match, one text step per press of
// "ButtonGoNext". The view lives on the persistent UI root, so the same manager, with
// its step, is carried from the lobby into the battle; it hides itself while the match
// sets up and is shown again by the start popup. It ends -- marking the tutorial done
// in the records and destroying its view -- after the last step, at the give-up quit,
// or when the match ends before the last step was read.
class TutorialManager : public Engine::Component {
public:
    // The manager of the running tutorial, or null.
    static TutorialManager* Instance(Engine::World& world);

    // Per-step pictures of the mask's hole, by step; an empty entry keeps the picture.
    std::vector<std::string> MaskSprites;
    void SetMaskSprites(const std::string& sprites);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void Activate();
    void GoNext();
    void Remove();

    int CurrentStep() const { return _curId; }

private:
    void ShowStep();
    void HighlightFirstCard();
    // Puts the hole and the arrow of the current step over its button, when the step has
    // one and it is shown.
    void FollowButton();
    void SetActivated(int step, bool isOn);
    void RunAction();

    int _curId = -1;
    bool _removed = false;
    Engine::UI::Text* _scriptText = nullptr;
    Engine::GameObject* _maskObj = nullptr;
    Engine::GameObject* _maskHole = nullptr;
    Engine::GameObject* _arrowObj = nullptr;
    Engine::GameObject* _activates = nullptr;
};

} // namespace Game::Match
