#pragma once

#include "engine/core/Object.h"
#include "game/ui/views/View.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Screens {

// Over the hero screen: a hero's figures at one level for every star grade, as a summon
// of the player's side fights with them (the player's traits included), and its skill's
// numbers. "Table" gets a row per grade; "ButtonClose" hides the sheet.
class HeroStatSheet final : public UI::View {
public:
    static constexpr const char* RowTemplate = "HeroStatRow";
    // The cells of a row, left to right.
    static constexpr const char* Cells[] = { "TextGrade", "TextAttack", "TextHp", "TextReach", "TextSpeed", "TextDps" };

    void Awake() override;
    // The hero screen shows again with the sheet closed.
    void WhenEnabled() override;

    // A hero not owned yet shows its level 1.
    void Show(int heroId, int level);
    void Hide();
    bool IsShown() const;
    // The row of each grade, lowest first.
    const std::vector<Engine::Ref<Engine::GameObject>>& Rows() const { return _rows; }

private:
    void FillTable(int heroId, int level);
    void FillSkill(int heroId);

    std::vector<Engine::Ref<Engine::GameObject>> _rows;
};

} // namespace Screens
