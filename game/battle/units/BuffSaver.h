#pragma once

#include "game/battle/skills/BasicBuffSaver.h"

namespace Game::Battle {

class Character;

// The savers the unit registry keeps, one per side; what they hand to newcomers is
// reported to the battle's event sink.
class BuffSaver final : public BasicBuffSaver<Character> {
public:
    using BasicBuffSaver::BasicBuffSaver;

private:
    void Give(Character& character, int id, Meta::SkillType kind, float amount) const override;
};

} // namespace Game::Battle
