/*
 * Links the battle's camera button to the camera and the unit registry. Awake claims the world's
 * single slot and registers the button; Start subscribes to the camera's drags and losses, and
 * OnDestroy undoes both. `_isTargeting` governs the rest: while it is set, a lost hero is replaced
 * by the front one, and a drag clears it.
 */
#include "game/battle/units/AimButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/LaneCameraAim.h"
#include "game/ui/pools/InstanceSlot.h"
#include "game/ui/widgets/CameraDrag.h"

namespace Game::Battle {

AimButton* AimButton::Instance(Engine::World& world)
{
    return ::UI::InstanceSlot<AimButton>::Of(world);
}

void AimButton::Awake()
{
    // A second button destroys itself and returns before it touches the registry.
    if (!GetWorld().GetSystem<::UI::InstanceSlot<AimButton>>().Claim(*this)) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    _button = &GetGameObject().GetOrAddComponent<Engine::UI::Button>();
    _cameraImage = GetGameObject().FindRequired(CameraImagePath).GetComponent<Engine::UI::Image>();
    _button->OnClick.Add([this] { OnButtonClicked(); });
    SetTargeting(true);
    CharacterHolder::Instance(GetWorld()).SetAimButton(this);
}

void AimButton::Start()
{
    ::UI::CameraDrag* camera = ::UI::CameraDrag::Instance(GetWorld());
    // A button that lost the claim must not subscribe, or two would answer the same camera.
    if (camera == nullptr || Instance(GetWorld()) != this) {
        return;
    }
    _camera = camera;
    _dragToken = camera->DragBegan.Add([this] { DoNotFocus(); });
    _lostToken = camera->FollowLost.Add([this] { FollowCharacterIfAimIt(); });
}

void AimButton::OnDestroy()
{
    Unhook();
    CharacterHolder& holder = CharacterHolder::Instance(GetWorld());
    // Only the registered button clears the entry, so a rejected duplicate can't remove the
    // working one.
    if (&holder.AimButton() == this) {
        holder.SetAimButton(nullptr);
    }
}

void AimButton::Unhook()
{
    if (::UI::CameraDrag* camera = _camera.Get()) {
        camera->DragBegan.Remove(_dragToken);
        camera->FollowLost.Remove(_lostToken);
    }
    _camera = {};
}

void AimButton::FollowCharacter()
{
    LaneCameraAim::FollowFrontHero(GetWorld());
}

void AimButton::StopFollow(Engine::GameObject& hero)
{
    // The camera answers a loss of the followed hero through FollowLost.
    LaneCameraAim::LetGo(GetWorld(), hero);
}

void AimButton::FollowCharacterIfAimIt()
{
    if (_isTargeting) {
        FollowCharacter();
    }
}

void AimButton::DoNotFocus()
{
    SetTargeting(false);
}

void AimButton::OnButtonClicked()
{
    // The flag changes before the camera is told, so a loss reported during StopFollow finds
    // aiming off and starts no new follow.
    SetTargeting(!_isTargeting);
    if (_isTargeting) {
        FollowCharacter();
    } else if (::UI::CameraDrag* camera = ::UI::CameraDrag::Instance(GetWorld())) {
        camera->StopFollow();
    }
}

void AimButton::SetTargeting(bool isTargeting)
{
    _isTargeting = isTargeting;
    if (_cameraImage != nullptr) {
        _cameraImage->Sprite = isTargeting ? yesSprite : noSprite;
    }
}

} // namespace Game::Battle
