/*
 * Hands a lobby part to the popup pool; SetOn switches its whole object.
 */
#include "game/ui/popups/HideWhenFullUI.h"

#include "engine/core/GameObject.h"
#include "game/ui/popups/PopupPool.h"

namespace UI {

void HideWhenFullUI::Awake()
{
    PopupPool::Instance(GetWorld()).Add(*this);
}

void HideWhenFullUI::SetOn(bool isOn)
{
    GetGameObject().SetActive(isOn);
}

} // namespace UI
