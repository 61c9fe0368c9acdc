#pragma once

namespace Engine {
class AnimatorController;
}

namespace Meta {
struct CharacterMeta;
}

namespace Game::Battle {

// The figures a hero of one side fights with at a level and star grade, before any
// buff: what a summon gives the lane's components. The hero screen shows the same.
struct HeroFigures {
    float Attack = 0;
    float Hp = 0;
    float Reach = 0;
    // The attack clip's rate: 1 plays one attack clip per clip length.
    float AttackSpeed = 0;
    float MoveSpeed = 0;

    static HeroFigures Of(bool isMine, const Meta::CharacterMeta& meta, int level, int star);

    float AttacksPerSecond(float attackClipSeconds) const { return AttackSpeed / attackClipSeconds; }
    // One hit per attack clip, with nothing in the way.
    float DamagePerSecond(float attackClipSeconds) const { return Attack * AttacksPerSecond(attackClipSeconds); }

    // The heroes' controller, whose "Attack" state sets the attack rhythm.
    static constexpr const char* ControllerPath = "anim/Character.controller.json";
    // The length of one attack at attack speed 1 in `controller` (its "Attack" state).
    static float AttackClipSeconds(const Engine::AnimatorController& controller);
};

} // namespace Game::Battle
