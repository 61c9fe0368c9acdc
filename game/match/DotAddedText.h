#pragma once

#include "engine/core/Component.h"

#include <array>
#include <string>

namespace Engine::UI {
class Text;
}

namespace Game::Match {

// The waiting text: the localised word, then with one, two and three dots, each for
// half a second, round and round until the scene ends.
class DotAddedText : public Engine::Component {
public:
    static constexpr int TextId = 821;
    static constexpr double StepSeconds = 0.5;

    void Awake() override;
    void Start() override;

    // The four texts shown in turn.
    static std::array<std::string, 4> Texts(const std::string& word);

private:
    Engine::Routine DotAddedRoutine();

    Engine::UI::Text* _text = nullptr;
};

} // namespace Game::Match
