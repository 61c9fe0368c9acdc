/*
 * Turns taps on the lane into a panel of live figures above one hero. Update tells a tap from a
 * drag, TapAt looks for a hero under the point with HeroAt, and Inspect or Close sets or clears
 * the shared `_hero` reference. While that reference holds a hero, LateUpdate redraws text, size
 * and position through Redraw. Awake has to run first, because it creates the panel and backing
 * that the other methods use unchecked.
 */
#include "game/battle/units/HeroInspector.h"

#include "engine/anim/AnimatorControllers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/stats/HeroFigures.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/HeroReadout.h"

#include <algorithm>
#include <cmath>

namespace Game::Battle {

namespace {

constexpr const char* PanelSprite = "ui/popup/MessageBox";
// Above every unit and effect of the lane.
constexpr int PanelSortingLayer = 20;
// Letters are about this wide for their height; the panel's width follows its longest line.
constexpr float LetterWidth = 0.52f;
constexpr float PanelPadding = 0.3f;
constexpr float LineSpacing = 1.15f;

// Continuation bytes have the form 10xxxxxx, so masking them with 0xC0 leaves 0x80 and they are
// skipped: a three-byte "★" counts as one letter. Counting bytes instead would make the panel too
// wide for such text.
std::size_t Letters(const std::string& text)
{
    // UTF-8: count the first byte of each letter only.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

void HeroInspector::Awake()
{
    // Read once and kept, since each Redraw needs it to turn attack speed into attacks per second.
    _attackClipSeconds = HeroFigures::AttackClipSeconds(
        GetWorld().GetSystem<Engine::AnimatorControllers>().Get(HeroFigures::ControllerPath));
    _panel = &GetGameObject().CreateChild("HeroPanel");
    _back = &_panel->CreateChild("Back").AddComponent<Engine::SpriteRenderer>();
    _back->Sprite = PanelSprite;
    _back->SortingLayer = PanelSortingLayer;
    _back->Tint = Engine::Color { 1.0f, 1.0f, 1.0f, 0.92f };
    _panel->SetActive(false);
}

void HeroInspector::Update()
{
    const Engine::Input& input = GetWorld().GetInput();
    auto& events = GetWorld().GetSystem<Engine::UI::EventSystem>();
    // The press is judged where it starts: one begun over the UI never becomes a tap, even when it
    // is released over the lane.
    if (input.WasPointerPressed()) {
        // A press on a button belongs to the button.
        _pressed = !events.IsPointerOverUI();
        _pressedAt = input.GetPointer();
    }
    if (input.WasPointerReleased() && _pressed) {
        _pressed = false;
        const Engine::Vec2 travel = input.GetPointer() - _pressedAt;
        const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
        // Only the distance between press and release counts, in pixels: a travel of (10, 12) is
        // about 15.6 and still a tap, while (15, 12) is about 19.2 and is not.
        if (camera != nullptr && std::hypot(travel.x, travel.y) <= TapSlop) {
            TapAt(camera->ScreenToWorld(input.GetPointer(), events.GetScreen().Size()));
        }
    }
    // Comes after the tap handling, so a hero found gone here, even one just picked, is not drawn
    // by LateUpdate.
    if (Character* hero = _hero.Get(); hero != nullptr && !IsStillThere(*hero)) {
        Close();
    }
}

void HeroInspector::LateUpdate()
{
    if (Character* hero = _hero.Get()) {
        Redraw(*hero);
    }
}

void HeroInspector::TapAt(Engine::Vec2 world)
{
    Character* tapped = HeroAt(world);
    if (tapped == nullptr || tapped == _hero.Get()) {
        Close();
        return;
    }
    Inspect(*tapped);
}

void HeroInspector::Inspect(Character& hero)
{
    _hero = &hero;
    // Side and identifier are copied now because IsStillThere looks the hero up under them later,
    // when the same object may already carry other values.
    _isMine = hero.IsMine();
    _identifier = hero.Identifier();
    _panel->SetActive(true);
    // Drawn at once, so the panel does not open with the lines and place of the hero shown before.
    Redraw(hero);
}

void HeroInspector::Close()
{
    _hero = nullptr;
    _panel->SetActive(false);
}

Character* HeroInspector::Inspected() const
{
    return _hero.Get();
}

std::vector<std::string> HeroInspector::ShownLines() const
{
    std::vector<std::string> lines;
    if (_hero) {
        for (const Engine::WorldText* line : _lines) {
            // Spare lines are switched off but keep their old text, so only the active ones count
            // as shown.
            if (line->GetGameObject().IsActiveSelf()) {
                lines.push_back(line->Text);
            }
        }
    }
    return lines;
}

// The pooled hero object is summoned again later as another hero: it counts as gone
// once the registry no longer holds it under the inspected identifier.
bool HeroInspector::IsStillThere(const Character& hero) const
{
    return !hero.IsDie() && hero.GetGameObject().IsActiveInHierarchy()
        && CharacterHolder::Instance(GetWorld()).Find(_isMine, _identifier) == &hero;
}

Character* HeroInspector::HeroAt(Engine::Vec2 world) const
{
    Character* best = nullptr;
    float bestDistance = 0.0f;
    const CharacterHolder& holder = CharacterHolder::Instance(GetWorld());
    // Both sides are searched with the player's first. Among the boxes hit, the one whose centre
    // is nearest in x wins; the comparison is strict, so an exact tie keeps the hero met first.
    for (const bool isMine : { true, false }) {
        holder.ForEachFriendsDo(isMine, nullptr, [&](Character& hero) {
            if (hero.IsDie()) {
                return;
            }
            const Engine::GameObject* body = hero.GetGameObject().Find("BodyCollider");
            const auto* box = body == nullptr ? nullptr : body->GetComponent<Engine::BoxCollider>();
            if (box == nullptr) {
                return;
            }
            const Engine::Bounds bounds = box->GetWorldBounds();
            // With a PickMargin of 0.2, a box from x 1.0 to 2.0 accepts taps from 0.8 to 2.2; the
            // height is widened the same way.
            if (world.x < bounds.MinX - PickMargin || world.x > bounds.MaxX + PickMargin
                || world.y < bounds.MinY - PickMargin || world.y > bounds.MaxY + PickMargin) {
                return;
            }
            const float distance = std::abs(world.x - 0.5f * (bounds.MinX + bounds.MaxX));
            if (best == nullptr || distance < bestDistance) {
                best = &hero;
                bestDistance = distance;
            }
        });
    }
    return best;
}

void HeroInspector::Redraw(const Character& hero)
{
    const auto texts
        = HeroReadout::Of(hero, CharacterHolder::Instance(GetWorld()), GetWorld().GetClock().Time(), _attackClipSeconds)
              .Lines();
    // Line objects are added but not removed: going from six texts to four hides the last two, and
    // they are used again when the text grows.
    while (_lines.size() < texts.size()) {
        Engine::GameObject& line = _panel->CreateChild("Line");
        auto& text = line.AddComponent<Engine::WorldText>();
        text.Height = LineHeight;
        _lines.push_back(&text);
    }
    std::size_t longest = 0;
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        const bool shown = i < texts.size();
        _lines[i]->GetGameObject().SetActive(shown);
        if (!shown) {
            continue;
        }
        _lines[i]->Text = texts[i];
        // The first line names the hero, in its side's colour.
        _lines[i]->Colour = i == 0
            ? (hero.IsMine() ? Engine::Color { 0.55f, 0.85f, 1.0f, 1.0f } : Engine::Color { 1.0f, 0.6f, 0.55f, 1.0f })
            : Engine::Color { 1.0f, 1.0f, 1.0f, 1.0f };
        // The first line sits highest and the last at 0. One step is 0.27 * 1.15 = 0.3105, so the
        // first of four lines is at 0.9315.
        const float y = LineHeight * LineSpacing * static_cast<float>(texts.size() - 1 - i);
        _lines[i]->GetGameObject().GetTransform().SetLocalPosition({ 0.0f, y });
        longest = std::max(longest, Letters(texts[i]));
    }
    // The backing is centred on the lines, which stack up from the panel's object.
    const float step = LineHeight * LineSpacing;
    // With 20 letters as the longest of four lines, the width is 20 * 0.27 * 0.52 + 0.6 = 3.408
    // and the height 4 * 0.3105 + 0.3 = 1.542.
    _back->Size = { static_cast<float>(longest) * LineHeight * LetterWidth + 2.0f * PanelPadding,
        step * static_cast<float>(texts.size()) + PanelPadding };
    // Halfway between the lowest line at 0 and the highest. HeroReadout::Lines gives at least
    // three texts, so the unsigned `size() - 1` cannot wrap around.
    _back->GetGameObject().GetTransform().SetLocalPosition(
        { 0.0f, 0.5f * step * static_cast<float>(texts.size() - 1) });
    const Engine::Vec2 feet = hero.GetGameObject().GetTransform().GetPosition();
    _panel->GetTransform().SetPosition({ feet.x, feet.y + PanelLift });
}

} // namespace Game::Battle
