/*
 * Passes presses on to the world's AccessibilityOptions and then redraws from them, so the options
 * hold the settings and the labels only mirror them. Awake must run first: it finds the nodes
 * whose pointers Redraw and SetStatus use. Rebinding a key spans several frames: BeginRebind sets
 * _awaiting, Update feeds the keys pressed to OfferKey, and OfferKey clears _awaiting unless the
 * key was refused.
 */
#include "game/screens/settings/AccessibilityPopup.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/StringRepository.h"
#include "game/ui/access/AccessibilityOptions.h"

#include <fmt/format.h>

namespace Screens {

namespace {

// Texts of the popup, in the String table.
constexpr int CardText = 9406; // "Card {0}"
constexpr int SpellText = 9407;
constexpr int OnText = 9410;
constexpr int OffText = 9411;
constexpr int PressKeyText = 9412; // "{0}: press a key ..."
constexpr int KeySetText = 9413; // "{0} ..."
constexpr int SwappedText = 9414; // "... {0} ..."
constexpr int RefusedText = 9415;
constexpr int CancelledText = 9416;
constexpr int ResetText = 9417;
constexpr int SameKeyText = 9418; // "{0} ..."

constexpr const char* SelectedSprite = "ui/popup/ButtonGreen";
constexpr const char* UnselectedSprite = "ui/popup/ButtonBlue";

} // namespace

// Actions count from 0 but cards are shown from 1, so action 2 reads "Card 3". The spell has a
// text without a number.
std::string AccessibilityPopup::ActionName(int action)
{
    return action == UI::KeyBindings::SpellAction ? Meta::StringRepository::Get(SpellText)
                                                  : Meta::StringRepository::GetWithFormat(CardText, action + 1);
}

// A missing node and a node without a Button end alike in Fatal, which names the path, so callers
// use the result without a test.
Engine::UI::Button& AccessibilityPopup::ButtonAt(std::string_view path) const
{
    Engine::GameObject* node = GetGameObject().Find(path);
    auto* button = node == nullptr ? nullptr : node->GetComponent<Engine::UI::Button>();
    if (button == nullptr) {
        Engine::Fatal("accessibility popup '{}' needs a Button at '{}'", GetGameObject().GetName(), path);
    }
    return *button;
}

Engine::UI::Text& AccessibilityPopup::TextAt(std::string_view path) const
{
    Engine::GameObject* node = GetGameObject().Find(path);
    auto* text = node == nullptr ? nullptr : node->GetComponent<Engine::UI::Text>();
    if (text == nullptr) {
        Engine::Fatal("accessibility popup '{}' needs a Text at '{}'", GetGameObject().GetName(), path);
    }
    return *text;
}

void AccessibilityPopup::Awake()
{
    // The handlers below keep this reference, so the options must live as long as the buttons can
    // be pressed.
    UI::AccessibilityOptions& options = UI::AccessibilityOptions::Of(GetWorld());
    _colourBlind = &TextAt("Panel/ColourBlind/Button/Label");
    ButtonAt("Panel/ColourBlind/Button").OnClick.Add([this, &options] {
        options.SetColourBlind(!options.ColourBlind());
        Redraw();
    });
    _reducedMotion = &TextAt("Panel/ReducedMotion/Button/Label");
    ButtonAt("Panel/ReducedMotion/Button").OnClick.Add([this, &options] {
        options.SetReducedMotion(!options.ReducedMotion());
        Redraw();
    });
    // The percent is part of the node's name: 100 would look for "Panel/TextSize/Size100" and
    // label it "100%". TextSizes needs an element for each slot of _sizes, or at() throws.
    for (std::size_t index = 0; index < _sizes.size(); ++index) {
        const int percent = UI::AccessibilityOptions::TextSizes.at(index);
        const std::string path = fmt::format("Panel/TextSize/Size{}", percent);
        Engine::UI::Button& button = ButtonAt(path);
        // May be null for a button without an Image; Redraw tests for that, and the size can still
        // be chosen.
        _sizes.at(index) = button.GetGameObject().GetComponent<Engine::UI::Image>();
        TextAt(path + "/Label").SetText(fmt::format("{}%", percent));
        button.OnClick.Add([this, &options, percent] {
            options.SetTextSizePercent(percent);
            Redraw();
        });
    }
    for (int action = 0; action < UI::KeyBindings::ActionCount; ++action) {
        const std::string row = fmt::format("Panel/Keys/Key{}", action);
        TextAt(row + "/TextAction").SetText(ActionName(action));
        KeyRow& keys = _keys.at(static_cast<std::size_t>(action));
        keys.Key = &TextAt(row + "/TextKey");
        keys.Change = &ButtonAt(row + "/ButtonChange");
        keys.Change->OnClick.Add([this, action] { BeginRebind(action); });
    }
    ButtonAt("Panel/Keys/ButtonReset").OnClick.Add([this, &options] {
        // Ends a pending wait first, or the next key press would change the keys just reset.
        _awaiting.reset();
        options.ResetKeys();
        SetStatus(Meta::StringRepository::Get(ResetText));
        Redraw();
    });
    _status = &TextAt("Panel/TextStatus");
    PopupHaveOpener::Awake();
}

void AccessibilityPopup::WhenEnabled()
{
    // A wait left from the last showing must not take the first key pressed in this one.
    _awaiting.reset();
    SetStatus({});
    Redraw();
    PopupHaveOpener::WhenEnabled();
}

void AccessibilityPopup::Update()
{
    if (!_awaiting) {
        return;
    }
    // Several keys can go down in one frame. After a refused key the wait goes on and the next is
    // tried; once a key settles it, the rest are ignored.
    for (Engine::Key key : GetWorld().GetInput().GetKeysDown()) {
        OfferKey(key);
        if (!_awaiting) {
            return;
        }
    }
}

void AccessibilityPopup::BeginRebind(int action)
{
    // Choosing another row during a wait moves the wait there: Redraw gives the old row its key
    // name back and puts "..." on the new one.
    _awaiting = action;
    SetStatus(Meta::StringRepository::GetWithFormat(PressKeyText, ActionName(action)));
    Redraw();
}

void AccessibilityPopup::OfferKey(Engine::Key key)
{
    if (!_awaiting) {
        return;
    }
    const int action = *_awaiting;
    // Tested before Rebind, so the back key ends the wait and is never offered as a binding.
    if (key == Engine::Key::Back) {
        _awaiting.reset();
        SetStatus(Meta::StringRepository::Get(CancelledText));
        Redraw();
        return;
    }
    const UI::KeyBindings::Change change = UI::AccessibilityOptions::Of(GetWorld()).Rebind(action, key);
    // The outcome picks the status text, and it decides whether the wait ends: only Refused
    // returns early and keeps _awaiting set.
    switch (change.outcome) {
    case UI::KeyBindings::Outcome::Refused:
        // Still waiting: the player may try another key.
        SetStatus(Meta::StringRepository::Get(RefusedText));
        return;
    case UI::KeyBindings::Outcome::Unchanged:
        SetStatus(Meta::StringRepository::GetWithFormat(SameKeyText, ActionName(action)));
        break;
    case UI::KeyBindings::Outcome::Bound:
        SetStatus(Meta::StringRepository::GetWithFormat(KeySetText, ActionName(action)));
        break;
    case UI::KeyBindings::Outcome::Swapped:
        // A swap touches two actions, so the status names both: first the one being set, then the
        // one that held the key.
        SetStatus(Meta::StringRepository::GetWithFormat(KeySetText, ActionName(action)) + " "
            + Meta::StringRepository::GetWithFormat(SwappedText, ActionName(change.otherAction)));
        break;
    }
    // Cleared before Redraw, which would otherwise still draw "..." on this row.
    _awaiting.reset();
    Redraw();
}

// The label itself holds the status, with no copy beside it, so this is valid only after Awake.
const std::string& AccessibilityPopup::Status() const
{
    return _status->GetText();
}

void AccessibilityPopup::SetStatus(std::string status)
{
    _status->SetText(std::move(status));
}

void AccessibilityPopup::Redraw()
{
    const UI::AccessibilityOptions& options = UI::AccessibilityOptions::Of(GetWorld());
    _colourBlind->SetText(Meta::StringRepository::Get(options.ColourBlind() ? OnText : OffText));
    _reducedMotion->SetText(Meta::StringRepository::Get(options.ReducedMotion() ? OnText : OffText));
    for (std::size_t index = 0; index < _sizes.size(); ++index) {
        if (_sizes.at(index) != nullptr) {
            const bool selected = UI::AccessibilityOptions::TextSizes.at(index) == options.TextSizePercent();
            _sizes.at(index)->Sprite = selected ? SelectedSprite : UnselectedSprite;
        }
    }
    for (int action = 0; action < UI::KeyBindings::ActionCount; ++action) {
        KeyRow& row = _keys.at(static_cast<std::size_t>(action));
        // An empty _awaiting equals no action, so without a wait each row shows its key's name.
        row.Key->SetText(_awaiting == action ? "..." : UI::KeyBindings::KeyName(options.Keys().KeyOf(action)));
    }
}

} // namespace Screens
