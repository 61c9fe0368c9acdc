#pragma once

#include <string>

namespace Meta {
struct SkillMeta;
}

namespace Screens {

// A skill row's numbers in the player's words, one text per part of the row: when it
// fires, what it does and how strongly, for how long, and to whom.
class SkillNumbers {
public:
    SkillNumbers() = delete;

    static std::string Trigger(const Meta::SkillMeta& skill);
    static std::string Effect(const Meta::SkillMeta& skill);
    static std::string Duration(const Meta::SkillMeta& skill);
    static std::string Targets(const Meta::SkillMeta& skill);
};

} // namespace Screens
