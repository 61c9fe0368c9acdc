/*
 * Lets the player put together a practice match and hands it to the arena. The buttons change the
 * pending set-up, the common hero level or the trait mode, and redraw the labels. The level and
 * the trait mode stay apart from the set-up until StartPractice, when Chosen turns them into level
 * overrides. Opening the popup resets the choices except the speed.
 */
#include "game/match/practice/PracticePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/match/ChildPart.h"
#include "game/match/practice/PracticeArena.h"
#include "game/match/practice/PracticeTexts.h"
#include "game/meta/AIRepository.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/meta/StringRepository.h"
#include "game/meta/TraitMeta.h"
#include "game/meta/TraitRepository.h"

#include <algorithm>
#include <string>

namespace Game::Match {

namespace {

// Must equal the number of trait modes: it bounds the stepping and sizes the text table in Draw.
constexpr int TraitModes = 3;

std::string SlotPath(int slot)
{
    return "Deck/Slot" + std::to_string(slot);
}

// Steps `value` by `by` within [low, high], wrapping at both ends.
int Wrapped(int value, int by, int low, int high)
{
    const int span = high - low + 1;
    // In C++ a remainder takes the sign of the dividend, hence the added span. Stepping 0 by -1
    // within [0, 2] gives -1, then 2 after adding 3, so it wraps to the top.
    return low + ((value - low + by) % span + span) % span;
}

} // namespace

void PracticePopup::Awake()
{
    for (int slot = 0; slot < 5; ++slot) {
        // The slot is captured by value, so each button keeps its own number.
        ChildPart<Engine::UI::Button>(*this, SlotPath(slot)).OnClick.Add([this, slot] { StepSlot(slot); });
    }
    Row("Level", &PracticePopup::StepLevel);
    Row("Traits", &PracticePopup::StepTraits);
    Row("AI", &PracticePopup::StepAI);
    Row("Speed", &PracticePopup::StepSpeed);
    ChildPart<Engine::UI::Button>(*this, "ButtonStart").OnClick.Add([this] { StartPractice(); });
    ChildPart<Engine::UI::Button>(*this, "ButtonClose").OnClick.Add([this] { Close(); });
    Popup::Awake();
}

// Wires a pair of buttons to one step method: "Level" connects "Level/ButtonLess" with -1 and
// "Level/ButtonMore" with 1.
void PracticePopup::Row(std::string_view row, void (PracticePopup::*step)(int))
{
    const std::string path(row);
    ChildPart<Engine::UI::Button>(*this, path + "/ButtonLess").OnClick.Add([this, step] { (this->*step)(-1); });
    ChildPart<Engine::UI::Button>(*this, path + "/ButtonMore").OnClick.Add([this, step] { (this->*step)(1); });
}

void PracticePopup::WhenEnabled()
{
    Popup::WhenEnabled();
    // Each opening starts from the player's own match; the speed last chosen stays.
    const double speed = _setup.Deck.empty() ? 1.0 : _setup.Speed;
    // Replaces the whole set-up, which is why the speed was read first. An empty deck marks a
    // popup not yet opened, which starts at 1x.
    _setup = PracticeArena::FromPlayer();
    _setup.Speed = speed;
    // Level 0 stands for the heroes' own levels and adds no overrides.
    _level = 0;
    _traits = Traits::Own;
    Draw();
}

void PracticePopup::StepSlot(int slot)
{
    const std::vector<int> heroes = PracticeArena::FieldableHeroes();
    auto& deck = _setup.Deck;
    // Also keeps the modulo below from dividing by zero when there are no heroes.
    if (slot < 0 || slot >= static_cast<int>(deck.size()) || heroes.empty()) {
        return;
    }
    const auto index = static_cast<std::size_t>(slot);
    const auto at = std::find(heroes.begin(), heroes.end(), deck[index]);
    // Starts just after the current hero, or at the front when that hero is not in the list.
    std::size_t next = at == heroes.end() ? 0 : static_cast<std::size_t>(at - heroes.begin()) + 1;
    // The next hero along that no other slot holds; with none free the slot stays.
    for (std::size_t tried = 0; tried < heroes.size(); ++tried, ++next) {
        // With heroes 1 to 6 and the deck {1, 2, 3, 4, 5}, stepping slot 0 passes 2, 3, 4 and 5,
        // which are held, and takes 6. The index may run past the end; the modulo brings it back.
        const int candidate = heroes[next % heroes.size()];
        if (std::find(deck.begin(), deck.end(), candidate) == deck.end()) {
            deck[index] = candidate;
            break;
        }
    }
    Draw();
}

void PracticePopup::StepLevel(int by)
{
    // 0 is part of the range, so one step down from the own levels leads to the highest level.
    _level = Wrapped(_level, by, 0, Meta::BaseRepository::GetMaxCharacterLevel());
    Draw();
}

void PracticePopup::StepTraits(int by)
{
    _traits = static_cast<Traits>(Wrapped(static_cast<int>(_traits), by, 0, TraitModes - 1));
    Draw();
}

void PracticePopup::StepAI(int by)
{
    // AI levels count from 1, so the lower bound is 1 and the count itself is the highest.
    _setup.AILevel = Wrapped(_setup.AILevel, by, 1, Meta::AIRepository::GetCount());
    Draw();
}

void PracticePopup::StepSpeed(int by)
{
    const auto& speeds = PracticeSetup::Speeds;
    const auto at = std::find(speeds.begin(), speeds.end(), _setup.Speed);
    // A speed not in the table counts as the second entry, and the step is taken from there.
    const int index = at == speeds.end() ? 1 : static_cast<int>(at - speeds.begin());
    _setup.Speed = speeds[static_cast<std::size_t>(Wrapped(index, by, 0, static_cast<int>(speeds.size()) - 1))];
    Draw();
}

PracticeSetup PracticePopup::Chosen() const
{
    // Works on a copy, so overrides never enter the pending set-up and a later change of mode
    // starts clean.
    PracticeSetup setup = _setup;
    if (_level > 0) {
        for (const int hero : setup.Deck) {
            setup.HeroLevels[hero] = _level;
        }
    }
    if (_traits == Traits::None) {
        // Zeros must be written out: a trait missing from the map keeps the player's own level,
        // which is how the own mode works.
        for (const int trait : Meta::TraitRepository::GetIds()) {
            setup.TraitLevels[trait] = 0;
        }
    } else if (_traits == Traits::AllMax) {
        // Of traits that exclude each other (the spells), the first of each group.
        for (const Meta::TraitMeta* trait : Meta::TraitRepository::GetAll()) {
            const std::vector<int> rivals = Meta::TraitRepository::GetExclusiveIds(trait->Id);
            // Only a rival already given a level counts, so the order of the trait list decides
            // who wins. If two traits with a maximum of 5 exclude each other, the first gets 5 and
            // the second 0. Testing for the key first keeps the lookup from inserting one.
            const bool rivalTaken = std::any_of(rivals.begin(), rivals.end(),
                [&setup](int rival) { return setup.TraitLevels.contains(rival) && setup.TraitLevels[rival] > 0; });
            setup.TraitLevels[trait->Id] = rivalTaken ? 0 : trait->MaxLevel;
        }
    }
    return setup;
}

void PracticePopup::StartPractice()
{
    // The choice is fixed before the popup closes.
    const PracticeSetup setup = Chosen();
    Close();
    PracticeArena::Of(GetWorld()).Start(setup);
}

void PracticePopup::Draw()
{
    // Bounded by the deck and by the five slots the popup has.
    for (int slot = 0; slot < static_cast<int>(_setup.Deck.size()) && slot < 5; ++slot) {
        ChildPart<Engine::UI::Text>(*this, SlotPath(slot) + "/Label")
            .SetText(Meta::CharacterRepository::GetName(_setup.Deck[static_cast<std::size_t>(slot)]));
    }
    ChildPart<Engine::UI::Text>(*this, "Level/TextValue")
        .SetText(_level == 0 ? Meta::StringRepository::Get(PracticeTexts::Own) : "Lv." + std::to_string(_level));
    // Indexed by the mode's value, so the order here must follow the enum.
    constexpr int traitTexts[TraitModes] = { PracticeTexts::Own, PracticeTexts::None, PracticeTexts::AllMax };
    ChildPart<Engine::UI::Text>(*this, "Traits/TextValue")
        .SetText(Meta::StringRepository::Get(traitTexts[static_cast<int>(_traits)]));
    ChildPart<Engine::UI::Text>(*this, "AI/TextValue").SetText(std::to_string(_setup.AILevel));
    ChildPart<Engine::UI::Text>(*this, "Speed/TextValue").SetText(PracticeTexts::SpeedLabel(_setup.Speed));
}

} // namespace Game::Match
