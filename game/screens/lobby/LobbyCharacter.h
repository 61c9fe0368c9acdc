#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Animator;
}

namespace Screens {

// A hero of the deck, or the King, standing in the lobby. A tap plays its voice (the
// King's is voice 0, a hero's its hero id) and its "Touch" animation.
class LobbyCharacter : public Engine::Component {
public:
    // The physics layer the lobby's taps are cast against.
    static constexpr int Layer = 9;

    bool IsKing = false;

    void SetVoice(int voice) { _voice = voice; }
    int Voice() const { return IsKing ? 0 : _voice; }
    void SetRunning(bool isRunning);
    bool IsRunning();
    void Touch();
    void Salute();

private:
    Engine::Animator* Animator();

    Engine::Animator* _animator = nullptr;
    int _voice = 0;
};

} // namespace Screens
