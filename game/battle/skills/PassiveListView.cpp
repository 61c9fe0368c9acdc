/*
 * Turns show and remove requests into child objects that carry a skill sprite, with `_icons` as
 * the record of which kinds have one. Both requests look the kind up there first, so a repeated
 * show, or the removal of a kind that isn't listed, changes nothing.
 */
#include "game/battle/skills/PassiveListView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/ui/pools/SpritePool.h"
#include "game/ui/popups/ViewMaker.h"

#include <algorithm>

namespace Game::Battle {

void PassiveListView::Awake()
{
    if (::UI::ViewMaker::Exists(GetWorld())) {
        ::UI::ViewMaker::Instance(GetWorld()).SaveView(ViewName, *this);
    }
}

void PassiveListView::AddPassiveSkill(int characterId, Meta::SkillType kind)
{
    const auto shown = std::find_if(_icons.begin(), _icons.end(), [&](const Icon& icon) { return icon.Kind == kind; });
    if (shown != _icons.end()) {
        return;
    }
    Engine::GameObject& object = GetGameObject().CreateChild(IconName(kind));
    object.AddComponent<Engine::UI::Image>().Sprite = ::UI::SpritePool::GetCharacterSkill(characterId);
    _icons.push_back(Icon { kind, characterId, &object });
}

void PassiveListView::RemovePassiveSkill(Meta::SkillType kind)
{
    const auto shown = std::find_if(_icons.begin(), _icons.end(), [&](const Icon& icon) { return icon.Kind == kind; });
    if (shown == _icons.end()) {
        return;
    }
    // The object is destroyed while `shown` still points at its entry; erasing first would
    // invalidate the iterator and lose the pointer.
    GetWorld().Destroy(*shown->Object);
    _icons.erase(shown);
}

std::string PassiveListView::IconName(Meta::SkillType kind)
{
    return "Passive" + std::to_string(static_cast<int>(kind));
}

} // namespace Game::Battle
