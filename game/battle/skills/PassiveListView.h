#pragma once

#include "engine/core/Component.h"
#include "game/meta/Enums.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::Battle {

// The player's lasting skills in force during a battle: one icon per buff kind, the
// skill icon of the hero that saved the first buff of that kind, in the order shown.
// Saved among the views as "PassiveList".
class PassiveListView : public Engine::Component {
public:
    static constexpr const char* ViewName = "PassiveList";

    // Saves itself among the UI root's views, where skills look for it.
    void Awake() override;

    // A kind already shown keeps its icon.
    void AddPassiveSkill(int characterId, Meta::SkillType kind);
    void RemovePassiveSkill(Meta::SkillType kind);

    struct Icon {
        Meta::SkillType Kind;
        int CharacterId;
        Engine::GameObject* Object;
    };
    const std::vector<Icon>& GetIcons() const { return _icons; }

    static std::string IconName(Meta::SkillType kind);

private:
    std::vector<Icon> _icons;
};

} // namespace Game::Battle
