#pragma once

#include "game/save/IObserver.h"
#include "game/ui/views/View.h"

#include <string>

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Game::Match {

// The account level bar: level, experience over the next level's need, and a full
// bar of another colour at the top level. Following the player data live is the
// default; the result screen turns it off so that its count-up is not overwritten.
class LevelView : public UI::View, public Save::IObserver {
public:
    static constexpr int MaxLevelTextId = 36;

    bool NeedAttach = true;
    std::string FillSprite = "ui/popup/Fill";
    std::string MaxFillSprite = "ui/popup/FillMax";

    // What the bar shows for `level` and `exp`.
    struct Bar {
        int Level = 1;
        float Fill = 0;
        std::string ExpText;
        bool IsMax = false;
    };
    static Bar Describe(int level, int exp);

    void Awake() override;
    void Start() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnDestroy() override;
    void UpdateStatus(Save::ObserverType type) override;

    // Draws the player's level now (and follows it when attached).
    void Set();
    // Counts `addedExp` up from `level` and `exp`, the values before the result.
    void SetIncrease(int level, int exp, int addedExp);
    void SetLevel(int level, int exp);
    bool IsCounting() const { return _counting; }

private:
    Engine::Routine CountRoutine(int level, int exp, int addedExp);
    void Attach(bool isOn);

    Engine::UI::Image* _levelSlider = nullptr;
    Engine::UI::Text* _levelText = nullptr;
    Engine::UI::Text* _expText = nullptr;
    bool _isSet = false;
    bool _attached = false;
    bool _counting = false;
};

} // namespace Game::Match
