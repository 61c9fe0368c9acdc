#include "game/ui/popups/PopupPool.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/HideWhenFullUI.h"
#include "game/ui/popups/ViewMaker.h"
#include "game/values/Scene.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <queue>
#include <utility>

namespace UI {

namespace {

std::vector<BasePopup*> Live(const std::vector<Engine::Ref<BasePopup>>& stack)
{
    std::vector<BasePopup*> live;
    for (const auto& ref : stack) {
        if (BasePopup* popup = ref.Get()) {
            live.push_back(popup);
        }
    }
    return live;
}

// Drops the references to popups that are gone, so a destroyed popup never stays on top.
void Prune(std::vector<Engine::Ref<BasePopup>>& stack)
{
    std::erase_if(stack, [](const Engine::Ref<BasePopup>& ref) { return !ref; });
}

bool Holds(const std::vector<Engine::Ref<BasePopup>>& stack, const BasePopup& popup)
{
    return std::any_of(stack.begin(), stack.end(), [&](const auto& ref) { return ref.Get() == &popup; });
}

} // namespace

PopupPool::PopupPool(Engine::World& world)
    : Engine::System(world)
{
}

PopupPool::~PopupPool() = default;

PopupPool& PopupPool::Instance(Engine::World& world)
{
    return world.GetSystem<PopupPool>();
}

BasePopup* PopupPool::GetPopup(PopupType type, Engine::GameObject* parent)
{
    if (const auto found = _views.find(type); found != _views.end() && found->second) {
        return found->second.Get();
    }
    if (type == PopupType::Home) {
        return nullptr;
    }
    const std::string_view name = ObjectName(type);
    if (parent == nullptr) {
        parent = &ViewMaker::Instance(GetWorld()).GetDefaultParent();
    }
    Engine::GameObject* made = nullptr;
    {
        // Also when the template fails: the next popup made elsewhere counts as shown.
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset { _makingHidden };
        _makingHidden = true;
        made = &GetWorld().Instantiate(name, parent);
    }
    auto* popup = made->GetComponent<BasePopup>();
    if (popup == nullptr) {
        Engine::Fatal("template '{}' carries no popup component", name);
    }
    _views[type] = popup;
    return popup;
}

void PopupPool::AddPopup(PopupType type, BasePopup& popup)
{
    auto& slot = _views[type];
    if (!slot) {
        slot = &popup;
    }
}

void PopupPool::AddPopup(BasePopup& popup)
{
    auto& stack = popup.IsClosable() ? _popupStack : _nonClosableStack;
    Prune(stack);
    if (Holds(stack, popup)) {
        return;
    }
    stack.emplace_back(&popup);
    if (popup.IsFull()) {
        ShowMain(false);
    }
}

void PopupPool::RemovePopup(BasePopup& popup)
{
    if (!popup.IsClosable()) {
        // The popup itself leaves, wherever it stands: popping whatever is on top would
        // leave a hidden popup on the stack and drop a shown one.
        std::erase_if(_nonClosableStack, [&](const auto& ref) { return !ref || ref.Get() == &popup; });
        return;
    }
    Prune(_popupStack);
    if (_popupStack.empty() || !Holds(_popupStack, popup)) {
        return;
    }
    if (_popupStack.back().Get() == &popup) {
        _popupStack.pop_back();
    } else {
        // Those above it come off into a queue and go back in the order they came
        // off, so they stand above the rest in reverse order.
        std::queue<Engine::Ref<BasePopup>> above;
        while (_popupStack.back().Get() != &popup) {
            above.push(_popupStack.back());
            _popupStack.pop_back();
        }
        _popupStack.pop_back();
        while (!above.empty()) {
            _popupStack.push_back(above.front());
            above.pop();
        }
    }
    for (BasePopup* shown : Live(_popupStack)) {
        if (shown->IsFull()) {
            return;
        }
    }
    if (Home() == nullptr || GetWorld().GetScenes().GetActiveSceneIndex() != Values::Scene::mainScene
        || !popup.IsFull()) {
        return;
    }
    ShowMain(true);
}

void PopupPool::Pop(bool isForce)
{
    if (_inTransition) {
        _pending.push_back([this, isForce] { Pop(isForce); });
        return;
    }
    Prune(_popupStack);
    if (!_popupStack.empty()) {
        BasePopup& top = *_popupStack.back().Get();
        if (!isForce && !top.IsClosableByEsc()) {
            return;
        }
        top.Close();
        if (!_popupStack.empty() && _popupStack.back().Get() == &top) {
            // A close that left its popup on top (an opener-closed popup whose opener
            // kept it open) would hold the stack for ever; it leaves the stack anyway.
            spdlog::warn("popup '{}' stayed open when closed; taken off the stack", top.GetGameObject().GetName());
            _popupStack.pop_back();
        }
        return;
    }
    Show(IsBattleRunning() ? PopupType::Pause : PopupType::Quit);
}

void PopupPool::ForceClosePop()
{
    if (_inTransition) {
        _pending.push_back([this] { ForceClosePop(); });
        return;
    }
    Prune(_nonClosableStack);
    if (_nonClosableStack.empty()) {
        return;
    }
    BasePopup& top = *_nonClosableStack.back().Get();
    top.Close();
    if (!_nonClosableStack.empty() && _nonClosableStack.back().Get() == &top) {
        spdlog::warn("popup '{}' stayed open when closed; taken off the stack", top.GetGameObject().GetName());
        _nonClosableStack.pop_back();
    }
}

void PopupPool::CloseAllPopups()
{
    if (_inTransition) {
        _pending.push_back([this] { CloseAllPopups(); });
        return;
    }
    Prune(_popupStack);
    while (!_popupStack.empty()) {
        Pop(true);
        Prune(_popupStack);
    }
    Prune(_nonClosableStack);
    while (!_nonClosableStack.empty()) {
        ForceClosePop();
        Prune(_nonClosableStack);
    }
}

void PopupPool::CloseMain()
{
    ShowMain(false);
}

bool PopupPool::IsPopupOpened() const
{
    return !Live(_popupStack).empty() || !Live(_nonClosableStack).empty();
}

void PopupPool::Add(HideWhenFullUI& part)
{
    _hideWhenFullUI.emplace_back(&part);
}

std::vector<BasePopup*> PopupPool::ClosableStack() const
{
    return Live(_popupStack);
}

std::vector<BasePopup*> PopupPool::NonClosableStack() const
{
    return Live(_nonClosableStack);
}

void PopupPool::Transition(std::function<void()> action)
{
    if (_inTransition) {
        _pending.push_back([this, action = std::move(action)]() mutable { Transition(std::move(action)); });
        return;
    }
    std::deque<std::function<void()>> asked;
    {
        // Also when the action throws: the flag drops and nothing it asked for is left
        // queued for a later transition.
        struct Reset {
            PopupPool& pool;
            std::deque<std::function<void()>>& asked;
            ~Reset()
            {
                pool._inTransition = false;
                asked = std::exchange(pool._pending, {});
            }
        } reset { *this, asked };
        _inTransition = true;
        action();
    }
    // Each runs as a call made outside any transition, so it takes effect, with all it
    // asks for in turn, before the next one runs.
    for (auto& call : asked) {
        call();
    }
}

bool PopupPool::IsBattleRunning() const
{
    return GetWorld().GetScenes().GetActiveSceneIndex() == Values::Scene::battleScene && _isGameOver && !_isGameOver();
}

void PopupPool::ShowMain(bool isOn)
{
    if (BasePopup* home = Home()) {
        home->SetOn(isOn);
    }
    std::erase_if(_hideWhenFullUI, [](const auto& ref) { return !ref; });
    // A copy: a part switched off here may make or drop other parts.
    const auto parts = _hideWhenFullUI;
    for (const auto& part : parts) {
        if (HideWhenFullUI* live = part.Get()) {
            live->SetOn(isOn);
        }
    }
}

void PopupPool::Show(PopupType type)
{
    if (BasePopup* popup = GetPopup(type)) {
        popup->SetOn(true);
    }
}

BasePopup* PopupPool::Home() const
{
    const auto found = _views.find(PopupType::Home);
    return found == _views.end() ? nullptr : found->second.Get();
}

} // namespace UI
