/*
 * Picks the drawing for a unit's side, falling back to that side's first drawing when its second
 * one has no name.
 */
#include "game/battle/lane/SideSprite.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::Battle {

void SideSprite::Apply(bool isMine, bool secondLook)
{
    if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) {
        const std::string& second = isMine ? mineSecond : yoursSecond;
        sprite->Sprite = secondLook && !second.empty() ? second : (isMine ? mine : yours);
    }
}

} // namespace Game::Battle
