#pragma once

#include "engine/core/Component.h"
#include "game/services/ProfileChoice.h"

#include <array>
#include <functional>
#include <vector>

namespace Engine::UI {
class Text;
}

namespace Services {

// The local store's interactive sign-in: one button per profile (the first
// "Profile0".."Profile3"), "ButtonNew" and "ButtonCancel". Hidden until asked; reports
// one choice and hides. It serves as the store's chooser while it lives.
class ProfileChooserView : public Engine::Component {
public:
    static constexpr std::size_t Slots = 4;

    void Show(const std::vector<Profile>& profiles, std::function<void(ProfileChoice)> chosen);
    bool IsShown() const;
    // What a press of each button does; for tests and the buttons alike.
    void Choose(ProfileChoice choice);

    void Awake() override;
    void OnDestroy() override;

private:
    std::array<Engine::GameObject*, Slots> _slots {};
    std::array<Engine::UI::Text*, Slots> _labels {};
    std::vector<Profile> _shown;
    std::function<void(ProfileChoice)> _chosen;
};

} // namespace Services
