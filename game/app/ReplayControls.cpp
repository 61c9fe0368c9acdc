/*
 * Builds the replay bar once in the constructor and then works in two directions: PressAt turns a
 * screen point into a press for the caller to act on, and Show paints the playback state the
 * caller passes in. No playback state is kept here, so a press changes nothing on the bar until
 * the next Show. The knob, the fill and the marks are placed by anchor fractions from 0 to 1,
 * which keeps them aligned at any bar width.
 */
#include "game/app/ReplayControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/ReplayWidgets.h"
#include "game/meta/StringRepository.h"
#include "game/replay/ReplayTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace App {

namespace {

using namespace ReplayWidgets;
using Mark = ::Game::Replay::TimelineMark;
namespace Texts = ::Game::Replay::ReplayTexts;

constexpr float BarHeight = 290;
constexpr float TimelineHeight = 84;

// How one kind of moment is drawn; the legend and the timeline both read it, so their colours
// agree. Text is a string id looked up when the legend is built.
struct MarkLook {
    Mark::Kind Kind;
    unsigned Colour;
    int Text;
    // Of the timeline's half height.
    float Height;
    float Width;
};

// The order here is the legend's order: the first three fill its upper row, the last three its
// lower one.
constexpr std::array<MarkLook, 6> Looks { {
    { Mark::Kind::Summon, 0x6fb7ff, Texts::MarkSummon, 0.45f, 4 },
    { Mark::Kind::Merge, 0xffd24a, Texts::MarkMerge, 0.65f, 5 },
    { Mark::Kind::Spell, 0xc47dff, Texts::MarkSpell, 0.85f, 7 },
    { Mark::Kind::Fever, 0xff6a3d, Texts::MarkFever, 1.0f, 8 },
    { Mark::Kind::KingInvincible, 0x7dffd0, Texts::MarkInvincible, 1.0f, 8 },
    { Mark::Kind::End, 0xffffff, Texts::MarkEnd, 1.0f, 8 },
} };

// Each kind that can appear in the marks needs a row in Looks, since the search result is
// dereferenced without a check for a miss.
const MarkLook& LookOf(Mark::Kind kind)
{
    return *std::find_if(Looks.begin(), Looks.end(), [kind](const MarkLook& look) { return look.Kind == kind; });
}

// Drops the part second and holds negative times at zero: 75.9 gives "1:15" and -2 gives "0:00".
// Minutes run on past 59, as there is no hours field.
std::string Clock(double seconds)
{
    const int whole = static_cast<int>(std::max(0.0, seconds));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

// Moves both horizontal anchors together, so the box keeps its own width and only its position
// follows the fraction.
void Place(Engine::GameObject& box, float fraction)
{
    auto* rect = box.GetComponent<Engine::UI::RectTransform>();
    rect->AnchorMin.x = fraction;
    rect->AnchorMax.x = fraction;
}

} // namespace

ReplayControls::ReplayControls(Engine::World& world, const std::vector<Mark>& marks)
    : _world(world)
{
    Engine::GameObject& root = world.CreateObject("ReplayControls");
    // A practice restart builds the battle scene again; the controls stay.
    world.DontDestroyOnLoad(root);
    root.AddComponent<Engine::UI::RectTransform>().StretchToParent();
    root.AddComponent<Engine::UI::Canvas>().SortingOrder = 100;
    root.AddComponent<Engine::UI::CanvasScaler>();

    Engine::GameObject& bar = Span(root, "Bar", { 0, 0 }, { 1, 0 }, { 0, BarHeight / 2 }, { 0, BarHeight });
    Picture(bar, "", Hex(0x0b1020, 0.82f));

    Engine::GameObject& play = Box(bar, "ButtonPlay", { 0, 1 }, { 40, -20 }, { 150, 96 });
    _play = &Picture(play, "ui/popup/ButtonGreen");
    _playLabel = &Words(Span(play, "Label", { 0, 0 }, { 1, 1 }, { 0, 4 }), 44);
    // Buttons are 136 wide at a step of 150, which leaves a gap of 14. The index i ties each
    // button to its entry in Speeds, and PressAt reports that same index.
    for (std::size_t i = 0; i < Speeds.size(); ++i) {
        Engine::GameObject& speed = Box(
            bar, fmt::format("ButtonSpeed{}", i), { 0, 1 }, { 220 + 150 * static_cast<float>(i), -24 }, { 136, 88 });
        _speeds[i] = &Picture(speed, "ui/popup/ButtonBlue");
        Words(Span(speed, "Label", { 0, 0 }, { 1, 1 }, { 0, 4 }), 36).SetText(fmt::format("x{}", Speeds[i]));
    }
    Engine::GameObject& status = Box(bar, "TextStatus", { 1, 1 }, { -40, -30 }, { 560, 70 });
    _status = &Words(status, 40, Hex(0xffeb8c));
    _status->Horizontal = Engine::UI::HorizontalAlignment::Right;

    // The legend, between the speeds and the status.
    Engine::GameObject& legend = Box(bar, "Legend", { 0, 1 }, { 840, -34 }, { 700, 60 });
    // Three entries to a row: i = 4 lands in column 4 % 3 = 1, so x = 230, on the lower row at y =
    // -18.
    for (std::size_t i = 0; i < Looks.size(); ++i) {
        const float x = static_cast<float>(i % 3) * 230;
        const float y = i < 3 ? 16.0f : -18.0f;
        Picture(Box(legend, fmt::format("Swatch{}", i), { 0, 0.5f }, { x, y }, { 22, 22 }), "", Hex(Looks[i].Colour))
            .RaycastTarget
            = false;
        auto& label
            = Words(Box(legend, fmt::format("Label{}", i), { 0, 0.5f }, { x + 30, y }, { 200, 34 }), 24, Hex(0xdfe6f5));
        label.Horizontal = Engine::UI::HorizontalAlignment::Left;
        label.SetText(Meta::StringRepository::Get(Looks[i].Text));
    }

    // The seek bar: its track, what has been played, and the knob.
    Engine::GameObject& track = Span(bar, "SeekBar", { 0, 0 }, { 1, 0 }, { 0, 156 }, { -120, 30 });
    _track = &Picture(track, "ui/popup/Track");
    // Starts with both horizontal anchors at 0, so it is empty; Show moves only the right anchor,
    // and the fill grows from the left.
    _fill = &Span(track, "Fill", { 0, 0 }, { 0, 1 });
    // The fill and the knob lie over the track but take no presses, because PressAt recognises
    // only the track itself as the seek bar.
    Picture(*_fill, "ui/popup/Fill").RaycastTarget = false;
    _fill->GetComponent<Engine::UI::RectTransform>()->Pivot = { 0, 0.5f };
    _knob = &Box(track, "Knob", { 0, 0.5f }, { 0, 0 }, { 52, 52 });
    _knob->GetComponent<Engine::UI::RectTransform>()->Pivot = { 0.5f, 0.5f };
    Picture(*_knob, "ui/popup/Badge").RaycastTarget = false;

    // The timeline: one mark per moment, mine above the middle, the opponent's below.
    Engine::GameObject& timeline
        = Span(bar, "Timeline", { 0, 0 }, { 1, 0 }, { 0, 24 + TimelineHeight / 2 }, { -120, TimelineHeight });
    _timeline = &Picture(timeline, "", Hex(0x1a2238, 0.95f));
    Picture(Span(timeline, "Middle", { 0, 0.5f }, { 1, 0.5f }, {}, { 0, 2 }), "", Hex(0x5a6a8a)).RaycastTarget = false;
    for (const Mark& mark : marks) {
        const MarkLook& look = LookOf(mark.What);
        const float half = TimelineHeight / 2;
        // These two concern the whole match, not one side, so they cross the full height and
        // ignore IsMine.
        const bool across = mark.What == Mark::Kind::Fever || mark.What == Mark::Kind::End;
        const float height = across ? TimelineHeight : half * look.Height;
        // Shifting by half its height stands the mark on the middle line: a summon of mine is 42 *
        // 0.45 = 18.9 high and centred at 9.45, so it runs from 0 to 18.9.
        const float y = across ? 0 : (mark.IsMine ? height / 2 : -height / 2);
        Engine::GameObject& box = Box(timeline, "Mark", { 0, 0.5f }, { 0, y }, { look.Width, height });
        auto* rect = box.GetComponent<Engine::UI::RectTransform>();
        rect->Pivot = { 0.5f, 0.5f };
        Place(box, static_cast<float>(mark.Fraction));
        Picture(box, "", Hex(look.Colour)).RaycastTarget = false;
    }
}

std::optional<double> ReplayControls::FractionAt(float x) const
{
    const auto rect = ScreenRectOf(_world, *_track);
    if (!rect || rect->Width() <= 0) {
        return std::nullopt;
    }
    return std::clamp(static_cast<double>((x - rect->Min.x) / rect->Width()), 0.0, 1.0);
}

// Identifies the press by comparing the hit graphic with the ones kept at construction; a hit on
// another part of the bar yields nothing.
std::optional<ReplayControls::Press> ReplayControls::PressAt(Engine::Vec2 screen) const
{
    const Engine::UI::Graphic* hit = HitAt(_world, screen);
    if (hit == nullptr) {
        return std::nullopt;
    }
    if (hit == _play) {
        return Press { Press::Kind::PlayPause };
    }
    for (std::size_t i = 0; i < _speeds.size(); ++i) {
        if (hit == _speeds[i]) {
            return Press { Press::Kind::Speed, static_cast<int>(i) };
        }
    }
    // The timeline has the same side insets as the track, so the track's measure serves both and a
    // press on a mark seeks to that mark's moment.
    if (hit == _track || hit == _timeline) {
        if (const auto fraction = FractionAt(screen.x)) {
            return Press { Press::Kind::Seek, 0, *fraction };
        }
    }
    return std::nullopt;
}

// Expects to be called again whenever the playback state changes. A length of zero or less shows
// an empty bar instead of dividing by it.
void ReplayControls::Show(double seconds, double length, double speed, bool paused, bool ended)
{
    const float fraction = length > 0 ? static_cast<float>(std::clamp(seconds / length, 0.0, 1.0)) : 0.0f;
    _fill->GetComponent<Engine::UI::RectTransform>()->AnchorMax.x = fraction;
    Place(*_knob, fraction);
    // "||" pauses, ">" plays: the same marks in either font.
    _playLabel->SetText(paused || ended ? ">" : "||");
    for (std::size_t i = 0; i < _speeds.size(); ++i) {
        // Speeds are matched within a tiny tolerance, as they are floating point; a speed not in
        // the list leaves all the buttons blue.
        _speeds[i]->Sprite = std::abs(Speeds[i] - speed) < 1e-9 ? "ui/popup/ButtonGold" : "ui/popup/ButtonBlue";
    }
    std::string status = fmt::format("{} / {}", Clock(seconds), Clock(length));
    // An ended replay shows the play mark but not the paused word, even if it is also paused.
    if (paused && !ended) {
        status = Meta::StringRepository::Get(Texts::Paused) + "   " + status;
    }
    _status->SetText(status);
}

} // namespace App
