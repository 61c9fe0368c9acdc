#include "game/battle/lane/SideSprite.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::Battle {

void SideSprite::Apply(bool isMine)
{
    if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) {
        sprite->Sprite = isMine ? mine : yours;
    }
}

} // namespace Game::Battle
