/*
 * Builds a hidden canvas at once and fills it on the first Show, from the replay's ending and the
 * match's stats. The content is laid out downwards from the panel's top edge: title, end line, a
 * table of the two sides, a table of heroes and spells, then the frozen time if there was some.
 * Later calls only switch the root on or off, and that active state is the one record of whether
 * the summary is shown. Presses are answered by comparing the graphic that was hit with the two
 * buttons kept from the build.
 */
#include "game/app/ReplaySummary.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/ReplayWidgets.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/StringRepository.h"
#include "game/meta/TraitMeta.h"
#include "game/meta/TraitRepository.h"
#include "game/replay/MatchStats.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace App {

namespace {

using namespace ReplayWidgets;
using ::Game::Replay::MatchStats;
namespace Texts = ::Game::Replay::ReplayTexts;

std::string Text(int id)
{
    return Meta::StringRepository::Get(id);
}

std::string Side(bool isMine)
{
    return Text(isMine ? Texts::You : Texts::Opponent);
}

std::string Clock(double seconds)
{
    // Fractions are cut off and negative times count as zero: 125.9 gives 2:05, -3 gives 0:00.
    const int whole = static_cast<int>(std::max(0.0, seconds));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string EndLine(const ::Game::Replay::Replay& replay, const MatchStats& stats)
{
    using ::Game::Replay::ReplayEndKind;
    // Giving up is tested first, so a quit match reads as given up whatever its Win flag says.
    const int outcome = replay.End.Kind == ReplayEndKind::Quit ? Texts::GaveUp
        : replay.End.Win                                       ? Texts::Win
                                                               : Texts::Loss;
    // The end the stats saw is preferred; without one, the time comes from the recorded end frame.
    const double at = stats.GetEnd() ? stats.GetEnd()->Seconds : replay.SecondsAt(replay.End.Frame);
    std::string line = Meta::StringRepository::GetWithFormat(Texts::EndAt, Text(outcome));
    // Only the outcome was passed to the format, so the time's placeholder is filled by hand. A
    // text without it is left as it is.
    const auto second = line.find("{1}");
    if (second != std::string::npos) {
        line.replace(second, 3, Clock(at));
    }
    std::string title = Meta::StringRepository::GetWithFormat(Texts::Against, replay.OpponentName);
    if (replay.Practice) {
        title += "  (" + Text(Texts::Practice) + ")";
    }
    return title + "   " + line;
}

// A table as one text per column: equal font sizes keep the rows level.
class Table {
public:
    // Each column is its centre-based x and its width, in canvas units. The cells are sized from
    // the member, since the parameter has already been moved from; this relies on `_columns` being
    // declared before `_cells`.
    Table(Engine::GameObject& parent, float top, float fontSize, std::vector<std::pair<float, float>> columns)
        : _parent(parent)
        , _top(top)
        , _fontSize(fontSize)
        , _columns(std::move(columns))
        , _cells(_columns.size())
    {
    }

    void Row(const std::vector<std::string>& cells)
    {
        // Cells beyond the last column are dropped. A row with too few cells adds no line to the
        // remaining columns, which would lift their later rows out of level, so blanks must be
        // passed as empty strings.
        for (std::size_t i = 0; i < _columns.size() && i < cells.size(); ++i) {
            _cells[i] += (_rows == 0 ? "" : "\n") + cells[i];
        }
        ++_rows;
    }

    // The table's height in canvas units.
    float Build(const std::string& name)
    {
        // A line takes 1.3 times the font size, plus 10 for the whole table: three rows at size 22
        // give 85.8 + 10 = 95.8.
        const float height = static_cast<float>(_rows) * _fontSize * 1.3f + 10;
        for (std::size_t i = 0; i < _columns.size(); ++i) {
            const auto [x, width] = _columns[i];
            Engine::GameObject& box
                = Box(_parent, fmt::format("{}{}", name, i), { 0.5f, 1 }, { x, _top }, { width, height });
            auto& text = Words(box, _fontSize, i == 0 ? Hex(0xfff4d6) : Hex(0xe4e8f4));
            text.Vertical = Engine::UI::VerticalAlignment::Top;
            text.Horizontal = i == 0 ? Engine::UI::HorizontalAlignment::Left : Engine::UI::HorizontalAlignment::Right;
            // A wrapped cell would add a line to its own column only and push the rows below it
            // out of level.
            text.Wrap = false;
            text.SetText(_cells[i]);
        }
        return height;
    }

private:
    Engine::GameObject& _parent;
    float _top;
    float _fontSize;
    std::vector<std::pair<float, float>> _columns;
    std::vector<std::string> _cells;
    int _rows = 0;
};

std::string Whole(double value)
{
    return fmt::format("{:.0f}", value);
}

} // namespace

ReplaySummary::ReplaySummary(Engine::World& world)
    : _world(world)
{
    _root = &world.CreateObject("ReplaySummary");
    // The root has to survive scene loads, as it doesn't belong to the battle scene.
    world.DontDestroyOnLoad(*_root);
    _root->AddComponent<Engine::UI::RectTransform>().StretchToParent();
    _root->AddComponent<Engine::UI::Canvas>().SortingOrder = 110;
    _root->AddComponent<Engine::UI::CanvasScaler>();
    _root->SetActive(false);
}

bool ReplaySummary::IsShown() const
{
    return _root->IsActiveSelf();
}

void ReplaySummary::Hide()
{
    _root->SetActive(false);
}

void ReplaySummary::Show(const ::Game::Replay::Replay& replay, const MatchStats& stats)
{
    // The figures of an ended match stay what they are: the panel is built once.
    if (_panel != nullptr) {
        _root->SetActive(true);
        return;
    }
    // The shade takes every press that misses the panel's buttons.
    _panel = &Span(*_root, "Shade", { 0, 0 }, { 1, 1 });
    Picture(*_panel, "", Hex(0x060912, 0.72f));
    Engine::GameObject& panel = Box(*_panel, "Panel", { 0.5f, 0.5f }, { 0, 0 }, { 1500, 980 });
    // The panel and its title bar are decoration and take no presses.
    Picture(panel, "ui/popup/Panel").RaycastTarget = false;
    Picture(Box(panel, "TitleBar", { 0.5f, 1 }, { 0, 40 }, { 720, 120 }), "ui/popup/TitleBar").RaycastTarget = false;
    Words(Box(panel, "TextTitle", { 0.5f, 1 }, { 0, 20 }, { 640, 80 }), 46, Hex(0xfff4d6))
        .SetText(Text(Texts::Summary));
    Words(Box(panel, "TextEnd", { 0.5f, 1 }, { 0, -96 }, { 1380, 60 }), 36, Hex(0xffeb8c))
        .SetText(EndLine(replay, stats));

    // Measured from the panel's top edge, so it grows more negative as tables are added.
    float top = -170;
    // Seven figures beside the side's name; their headers are the widest texts.
    std::vector<std::pair<float, float>> sideColumns { { -590, 200 } };
    for (int figure = 0; figure < 7; ++figure) {
        // The columns start at -400 and end at 560 in steps of 160; a width of 158 leaves a gap of
        // 2 between neighbours.
        sideColumns.emplace_back(-400.0f + 160.0f * static_cast<float>(figure), 158.0f);
    }
    Table sides(panel, top, 22, std::move(sideColumns));
    // The first header is blank, above the names of the sides.
    sides.Row({ "", Text(Texts::Summons), Text(Texts::ThreeStars), Text(Texts::Merges), Text(Texts::KingDealt),
        Text(Texts::KingTaken), Text(Texts::FeverShare), Text(Texts::Invincible) });
    for (const bool isMine : { true, false }) {
        const MatchStats::SideLine& side = stats.Side(isMine);
        sides.Row({ Side(isMine), std::to_string(side.Summons), std::to_string(side.ThreeStars),
            std::to_string(side.Merges), Whole(side.KingDealt), Whole(side.KingTaken), Whole(side.FeverDealt),
            std::to_string(side.KingInvincibleUses) });
    }
    // With its three rows this table is 95.8 high, so the next one starts at -170 - 95.8 - 24 =
    // -289.8.
    top -= sides.Build("Sides") + 24;

    // Heroes by side, each side's hardest hitters first.
    std::vector<std::pair<std::pair<bool, int>, MatchStats::HeroLine>> heroes(
        stats.Heroes().begin(), stats.Heroes().end());
    std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) {
        // Mine come before the opponent's, then more damage before less: mine with 300, theirs
        // with 5000 and mine with 900 become mine 900, mine 300, theirs 5000. Equal figures keep
        // the stats' own order.
        return a.first.first != b.first.first ? a.first.first : a.second.Dealt > b.second.Dealt;
    });
    Table table(panel, top, 28, { { -500, 380 }, { -190, 180 }, { 10, 200 }, { 230, 200 }, { 430, 160 } });
    table.Row({ Text(Texts::Hero), Text(Texts::Summons), Text(Texts::Dealt), Text(Texts::Taken), Text(Texts::Deaths) });
    for (const auto& [key, hero] : heroes) {
        table.Row({ Side(key.first) + "  " + Meta::CharacterRepository::GetName(key.second),
            std::to_string(hero.Summons), Whole(hero.Dealt), Whole(hero.Taken), std::to_string(hero.Deaths) });
    }
    // Spells share the heroes' columns: casts stand under summons and damage under damage dealt.
    // They have no figures for the last two columns, and the empty strings keep the lines level.
    for (const auto& [key, spell] : stats.Spells()) {
        table.Row({ Side(key.first) + "  " + Meta::TraitRepository::Get(key.second).GetName(),
            fmt::format("x{}", spell.Casts), Whole(spell.Damage), "", "" });
    }
    top -= table.Build("Heroes");
    if (!stats.Spells().empty()) {
        // The freeze time is one sum over the spells of both sides, and its line is left out when
        // nothing was frozen.
        double frozen = 0;
        for (const auto& [key, spell] : stats.Spells()) {
            frozen += spell.FreezeSeconds;
        }
        if (frozen > 0) {
            Words(Box(panel, "TextFrozen", { 0.5f, 1 }, { 0, top - 10 }, { 1300, 44 }), 28, Hex(0xc9d2e6))
                .SetText(fmt::format("{} {:.1f}", Text(Texts::FrozenSeconds), frozen));
        }
    }

    Engine::GameObject& again = Box(panel, "ButtonAgain", { 0.5f, 0 }, { -200, 40 }, { 320, 100 });
    // Kept so PressAt can tell which button was hit.
    _again = &Picture(again, "ui/popup/ButtonGreen");
    Words(Span(again, "Label", { 0, 0 }, { 1, 1 }, { 0, 4 }), 36).SetText(Text(Texts::WatchAgain));
    Engine::GameObject& back = Box(panel, "ButtonBack", { 0.5f, 0 }, { 200, 40 }, { 320, 100 });
    _back = &Picture(back, "ui/popup/ButtonBlue");
    Words(Span(back, "Label", { 0, 0 }, { 1, 1 }, { 0, 4 }), 36).SetText(Text(Texts::Back));
    _root->SetActive(true);
}

std::optional<ReplaySummary::Press> ReplaySummary::PressAt(Engine::Vec2 screen) const
{
    // This also covers the time before the first Show, when neither button exists yet.
    if (!IsShown()) {
        return std::nullopt;
    }
    const Engine::UI::Graphic* hit = HitAt(_world, screen);
    if (hit != nullptr && hit == _again) {
        return Press::WatchAgain;
    }
    if (hit != nullptr && hit == _back) {
        return Press::Back;
    }
    return std::nullopt;
}

} // namespace App
