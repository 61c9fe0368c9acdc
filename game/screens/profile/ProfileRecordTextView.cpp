/*
 * Writes one lifetime record as text when enabled and, if asked to, resolves the record's picture
 * to a sprite name and shows it. The record and the picture flag are read at that moment, so they
 * have to be set beforehand.
 */
#include "game/screens/profile/ProfileRecordTextView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/save/Record.h"
#include "game/save/UserDB.h"
#include "game/ui/pools/SpritePool.h"

namespace Screens {

void ProfileRecordTextView::WhenEnabled()
{
    if (!Save::UserDB::IsLoaded()) {
        return;
    }
    Engine::GameObject& self = GetGameObject();
    self.FindRequired("TextRecord")
        .GetComponent<Engine::UI::Text>()
        ->SetText(Save::UserDB::Record().GetAsString(Record));
    // Returning here means a view without a picture needs no "ImageRecord" child, which the lookup
    // below requires.
    if (!ShowsImage) {
        return;
    }
    Engine::GameObject& image = self.FindRequired("ImageRecord");
    const std::string sprite = SpriteOf(Save::UserDB::Record().GetAsSprite(Record));
    // An empty name hides the image object, so no blank picture is left beside the text.
    image.SetActive(!sprite.empty());
    image.GetComponent<Engine::UI::Image>()->Sprite = sprite;
}

std::string ProfileRecordTextView::SpriteOf(const Save::RecordSprite& sprite)
{
    using Kind = Save::RecordSprite::SpriteKind;
    switch (sprite.Kind) {
    case Kind::Tier:
        return UI::SpritePool::GetTier(sprite.Id);
    case Kind::Trait:
        return UI::SpritePool::GetTrait(sprite.Id);
    case Kind::Hero:
        return UI::SpritePool::GetCharacter(sprite.Id);
    // No picture leaves the switch and ends in the empty string below.
    case Kind::None:
        break;
    }
    return {};
}

} // namespace Screens
