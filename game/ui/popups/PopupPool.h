#pragma once

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "game/ui/popups/PopupType.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace Engine {
class GameObject;
}

namespace UI {

class BasePopup;
class HideWhenFullUI;

// The registry of the game's popups: every popup made so far by type, the stacks of
// the shown ones (closable and non-closable, most recent on top), the lobby parts a
// full popup covers, and the back key's rule. One per game, in its world.
//
// Frame safety: a popup's show or hide (with its registration and its views' actions)
// is one transition. A show, hide, back-key pop, force close or close-all asked for
// while a transition runs -- from a view's show or hide action, or from a popup made
// during one -- is queued. When the outermost transition has ended, still inside the
// call that started it, each queued call runs once, in the order asked, as if made
// outside any transition: what it asks for in turn is done before the next one runs.
// So no stack or action list changes while it is walked, and outside any transition
// every call takes effect before it returns.
class PopupPool final : public Engine::System {
public:
    explicit PopupPool(Engine::World& world);
    ~PopupPool() override;

    // The pool of the game running in `world`.
    static PopupPool& Instance(Engine::World& world);

    // The popup of `type`, as it is (shown or hidden). A lookup shows nothing: a popup
    // not made before is made hidden from its template under the default canvas (or
    // `parent`) and kept, and its views are first told at its first show. Fatal when
    // the template carries no popup. The home popup is never made by name: null until
    // the lobby registers it.
    BasePopup* GetPopup(PopupType type, Engine::GameObject* parent = nullptr);
    // The same as the asked class; null when the popup is another class.
    template <typename T> T* GetPopup(PopupType type, Engine::GameObject* parent = nullptr)
    {
        return dynamic_cast<T*>(GetPopup(type, parent));
    }
    // Remembers an existing popup under `type` unless one is remembered.
    void AddPopup(PopupType type, BasePopup& popup);

    // A popup was shown: onto its stack; a full one covers the lobby.
    void AddPopup(BasePopup& popup);
    // A popup was hidden: off its stack; the lobby is uncovered when this was the last
    // full popup and the lobby is the active scene.
    void RemovePopup(BasePopup& popup);

    // The back key: closes the top closable popup (when it takes the back key, or
    // always with `isForce`); with none open, opens the pause popup in a running
    // match and the quit popup elsewhere.
    void Pop(bool isForce);
    // Closes the top non-closable popup, if any.
    void ForceClosePop();
    // Closes every shown popup, closable ones first.
    void CloseAllPopups();
    // Hides the home popup and every lobby part a full popup covers.
    void CloseMain();
    bool IsPopupOpened() const;
    void Add(HideWhenFullUI& part);

    // Set by the battle: whether the running match is over. Without it no match is
    // running, and the back key offers the quit popup also in the battle scene.
    void SetIsGameOver(std::function<bool()> isGameOver) { _isGameOver = std::move(isGameOver); }

    // The shown popups of each stack, bottom first.
    std::vector<BasePopup*> ClosableStack() const;
    std::vector<BasePopup*> NonClosableStack() const;

    // Runs `action` now, or after the running transition when one runs (see above).
    void Transition(std::function<void()> action);
    bool IsInTransition() const { return _inTransition; }
    // Whether the popup being made now is made by a lookup, to stay hidden.
    bool IsMakingHidden() const { return _makingHidden; }

private:
    bool IsBattleRunning() const;
    void ShowMain(bool isOn);
    void Show(PopupType type);
    BasePopup* Home() const;

    std::map<PopupType, Engine::Ref<BasePopup>> _views;
    std::vector<Engine::Ref<BasePopup>> _popupStack;
    std::vector<Engine::Ref<BasePopup>> _nonClosableStack;
    std::vector<Engine::Ref<HideWhenFullUI>> _hideWhenFullUI;
    std::function<bool()> _isGameOver;
    // The calls asked for during the running transition, in order.
    std::deque<std::function<void()>> _pending;
    bool _inTransition = false;
    bool _makingHidden = false;
};

} // namespace UI
