/*
 * Turns one row of the skill sheet into a SkillMeta. Plain columns go through SheetRow::Read,
 * Target, Skill and Effect pack several values into one cell that a PartReader hands out in order,
 * and Animation has a Flag:Name form of its own. Faults are recorded on the SheetRow, so reading
 * goes on to the later columns and a row is returned even when some cells failed.
 */
#include "game/meta/sheets/SheetFormat.h"

#include <fmt/format.h>

namespace Meta {

namespace {

// The parts are views into the cell's text and must not outlive it. The result has at least one
// part: an empty cell gives one empty part, and "A::3" gives "A", "" and "3".
std::vector<std::string_view> SplitParts(std::string_view cell)
{
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t colon = cell.find(':', from);
        parts.push_back(
            CellParser::Trim(cell.substr(from, colon == std::string_view::npos ? cell.npos : colon - from)));
        if (colon == std::string_view::npos) {
            return parts;
        }
        from = colon + 1;
    }
}

// Reads the parts of a colon-separated cell in order, each optional after the
// `required` first ones; a part that is missing keeps its default.
class PartReader {
public:
    PartReader(SheetRow& cells, std::string_view column, std::size_t required, std::size_t most)
        : _cells(cells)
        , _column(column)
        , _parts(SplitParts(cells.Cell(column)))
    {
        // A blank cell still counts as one part, so it needs its own test beside the count.
        if (_parts.size() < required || (_parts.size() == 1 && _parts[0].empty() && required > 0)) {
            Fail(fmt::format("\"{}\" needs at least {} part(s) separated by colons", cells.Cell(column), required));
        } else if (_parts.size() > most) {
            Fail(fmt::format("\"{}\" has {} parts; at most {} are read", cells.Cell(column), _parts.size(), most));
        }
    }

    template <typename T> void Next(T& out, CellForm form = CellForm::Plain)
    {
        const std::size_t index = _next++;
        // After a fault the remaining parts are skipped, so one cell reports one error at most.
        // With a single part in Target, the second and third calls leave their fields as they
        // were.
        if (_failed || index >= _parts.size()) {
            return;
        }
        std::string reason;
        if (!CellParser::Parse(_parts[index], out, form, reason)) {
            Fail(std::move(reason));
        }
    }

private:
    void Fail(std::string reason)
    {
        _failed = true;
        _cells.Fail(_column, std::move(reason));
    }

    SheetRow& _cells;
    std::string_view _column;
    std::vector<std::string_view> _parts;
    std::size_t _next = 0;
    bool _failed = false;
};

void ReadAnimation(SheetRow& cells, SkillMeta& row)
{
    const std::string_view cell = cells.Cell("Animation");
    if (CellParser::Trim(cell).empty()) {
        return;
    }
    const std::size_t colon = cell.find(':');
    const std::string_view name
        = colon == std::string_view::npos ? std::string_view() : CellParser::Trim(cell.substr(colon + 1));
    if (name.empty()) {
        cells.Fail("Animation", fmt::format("\"{}\" is not Flag:Name (T:Name fires once, F:Name holds)", cell));
        return;
    }
    // Only "T" sets the trigger: "T:Run" gives true and "Run", "F:Run" gives false and "Run".
    row.IsAnimationTrigger = CellParser::Trim(cell.substr(0, colon)) == "T";
    row.Animation = std::string(name);
}

} // namespace

std::vector<std::string_view> SheetFormat<SkillMeta>::Columns()
{
    return { "Id", "TriggerGrade", "TriggerCondition", "TriggerValue", "Target", "Skill", "Animation", "Effect",
        "NeedStop" };
}

SkillMeta SheetFormat<SkillMeta>::Read(SheetRow& cells)
{
    SkillMeta row;
    cells.Read("Id", row.Id);
    cells.Read("TriggerGrade", row.TriggerGrade);
    std::string reason;
    if (!CellParser::ParseNameOrNumber(cells.Cell("TriggerCondition"), row.SkillCondition, reason)) {
        cells.Fail("TriggerCondition", std::move(reason));
    }
    cells.Read("TriggerValue", row.TriggerValue);

    PartReader target(cells, "Target", 1, 3);
    target.Next(row.TargetType, CellForm::MemberName);
    target.Next(row.TargetSort, CellForm::MemberName);
    target.Next(row.TargetCount);

    PartReader skill(cells, "Skill", 1, 3);
    skill.Next(row.SkillType, CellForm::MemberName);
    skill.Next(row.SkillAmount);
    skill.Next(row.SkillTime);

    ReadAnimation(cells, row);

    // Effect may be left blank, which a PartReader requiring one part would report as a fault.
    if (!CellParser::Trim(cells.Cell("Effect")).empty()) {
        PartReader effect(cells, "Effect", 1, 2);
        effect.Next(row.EffectToMe, CellForm::MemberName);
        effect.Next(row.EffectToTarget, CellForm::MemberName);
    }

    cells.Read("NeedStop", row.NeedStop);
    return row;
}

} // namespace Meta
